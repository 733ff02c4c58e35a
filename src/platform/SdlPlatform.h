#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/DesktopControls.h"
#include "platform/EventLoop.h"
#include "platform/Gamepads.h"
#include "platform/SdlAudio.h"
#include "platform/SdlClock.h"
#include "platform/SdlDialogs.h"
#include "platform/SdlFonts.h"
#include "platform/SdlWindow.h"
#include "ui/App.h"

namespace skarrow::platform {

// Everything the game needs from the system, made in the right order and released in reverse:
// SDL itself, the clock, the fonts, the message box, the sound output (opened by the game when
// it first plays), the window and its renderer. `filesFolder` holds the game's `fonts/` and
// `pictures/` (beside the program, or in the installed game's shared folder).
class SdlPlatform {
 public:
  explicit SdlPlatform(std::filesystem::path filesFolder);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False (with the reason in error()) when SDL or the window could not start.
  bool ok() const { return window_ && window_->ok(); }
  const std::string& error() const { return error_; }

  SdlClock& clock() { return clock_; }
  SdlFonts& fonts() { return *fonts_; }
  SdlDialogs& dialogs() { return dialogs_; }
  SdlAudio& audio() { return audio_; }
  SdlWindow* window() { return window_.get(); }
  // The records folder: the player's choice of window or full screen is read from it and kept
  // there, and screenshots fall back to it.
  void useRecordsFolder(const std::filesystem::path& records);
  // Told on the game's thread of each screenshot F12 has written, by its file name.
  void onScreenshotSaved(std::function<void(const std::string&)> tell);

  // Motion for this run whatever the records folder's display file says (a command-line switch).
  void forceMotion(MotionMode motion) { forcedMotion_ = motion; }
  // The motion this run draws with: forced, else the player's choice in the display file.
  MotionMode motionMode() const;

  // Runs the game until it ends or the player closes the window; `withPads` sees the gamepads
  // before the loop starts and `onFrame` every frame shown (the measuring tools).
  void run(ui::App& app, const std::function<void(Gamepads&)>& withPads = {},
           const FrameObserver& onFrame = {});

 private:
  std::filesystem::path folder_;
  bool sdlStarted_ = false;
  std::string error_;
  SdlClock clock_;
  std::unique_ptr<SdlFonts> fonts_;
  SdlDialogs dialogs_;
  SdlAudio audio_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<DesktopControls> controls_;
  std::optional<MotionMode> forcedMotion_;
  std::filesystem::path records_;
};

}  // namespace skarrow::platform
