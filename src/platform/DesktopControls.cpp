#include "platform/DesktopControls.h"

#include "platform/SdlWindow.h"

namespace skarrow::platform {

DesktopControls::DesktopControls(SdlWindow& window)
    : window_(window), system_(startDesktopSystem()) {}

DesktopControls::~DesktopControls() = default;

void DesktopControls::useRecordsFolder(const std::filesystem::path& records) {
  system_->useRecordsFolder(records, window_);
  motion_ = readMotionModeFile(records / kDisplayModeFileName);
}

void DesktopControls::act(DesktopAction action, const ui::App& app) {
  switch (action) {
    case DesktopAction::ToggleFullScreen:
      system_->toggleFullScreen(window_, motion_);
      break;
    case DesktopAction::Screenshot:
      system_->takeScreenshot(window_, app);
      break;
    case DesktopAction::ScreenshotSaved:
      for (const std::string& name : system_->takeSaved())
        if (onScreenshotSaved) onScreenshotSaved(name);
      break;
    case DesktopAction::Nothing:
      break;
  }
}

}  // namespace skarrow::platform
