#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/DesktopKeys.h"
#include "platform/SystemPlatform.h"
#include "records/DisplayModeFile.h"
#include "ui/App.h"

namespace skarrow::platform {

class SdlWindow;

// Carries out what the platform's own keys ask for: switching between full screen and a window
// (remembered in the records folder) and taking screenshots. Neither plays a sound nor touches
// the game. Each system does them its own way (platform/SystemPlatform.h: DesktopSystem); each
// screenshot file written is told to `onScreenshotSaved` on the game's thread.
class DesktopControls {
 public:
  explicit DesktopControls(SdlWindow& window);
  ~DesktopControls();
  DesktopControls(const DesktopControls&) = delete;
  DesktopControls& operator=(const DesktopControls&) = delete;

  // Takes the player's display choice from the records folder and keeps it there; screenshots go
  // there too where the user has no pictures folder.
  void useRecordsFolder(const std::filesystem::path& records);
  void act(DesktopAction action, const ui::App& app);
  // The motion the player asked for in the same file.
  MotionMode motionMode() const { return motion_; }
  // The file name (without its folder) of each screenshot written.
  std::function<void(const std::string&)> onScreenshotSaved;

 private:
  SdlWindow& window_;
  MotionMode motion_ = MotionMode::Smooth;
  std::unique_ptr<DesktopSystem> system_;  // each system its own (DesktopControls.cpp)
};

}  // namespace skarrow::platform
