#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/SdlAudio.h"
#include "platform/SdlClock.h"
#include "platform/SdlDialogs.h"
#include "platform/SdlFonts.h"
#include "platform/SdlWindow.h"
#include "ui/App.h"

namespace skarrow::platform {

// Everything the game needs from the system, made in the right order and released in reverse:
// SDL itself, the clock, the fonts, the message box, the sound output (opened by the game when
// it first plays), the window and its renderer. The program's folder holds `fonts/` and
// `pictures/`.
class SdlPlatform {
 public:
  explicit SdlPlatform(std::filesystem::path programFolder);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False (with the reason in error()) when SDL or the window could not start.
  bool ok() const { return window_ && window_->ok(); }
  const std::string& error() const { return error_; }

  const std::filesystem::path& programFolder() const { return folder_; }
  SdlClock& clock() { return clock_; }
  SdlFonts& fonts() { return *fonts_; }
  SdlDialogs& dialogs() { return dialogs_; }
  SdlAudio& audio() { return audio_; }
  SdlWindow* window() { return window_.get(); }

  // Runs the game until it ends or the player closes the window.
  void run(ui::App& app);

 private:
  std::filesystem::path folder_;
  bool sdlStarted_ = false;
  std::string error_;
  SdlClock clock_;
  std::unique_ptr<SdlFonts> fonts_;
  SdlDialogs dialogs_;
  SdlAudio audio_;
  std::unique_ptr<SdlWindow> window_;
};

}  // namespace skarrow::platform
