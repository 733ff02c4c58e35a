// Linux's and Windows': a program with a window of its own.
#include "platform/DesktopControls.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/SdlWindow.h"
#include "platform/linux/ScreenshotWriter.h"
#include "records/DisplayModeFile.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {

// The writer's thread starts with the first shot.
struct DesktopControls::ShotKeeping {
  std::mutex savedMutex;
  std::vector<std::string> saved;  // written by the writer's thread, not yet told
  std::unique_ptr<ScreenshotWriter> writer;  // after what its thread reaches
};

DesktopControls::DesktopControls(SdlWindow& window) : window_(window) {}

DesktopControls::~DesktopControls() = default;

void DesktopControls::useRecordsFolder(const std::filesystem::path& records) {
  records_ = records;
  window_.setDisplayMode(readDisplayModeFile(records_ / kDisplayModeFileName));
  motion_ = readMotionModeFile(records_ / kDisplayModeFileName);
}

void DesktopControls::act(DesktopAction action, const ui::App& app) {
  switch (action) {
    case DesktopAction::ToggleFullScreen:
      toggleFullScreen();
      break;
    case DesktopAction::Screenshot:
      takeScreenshot(app);
      break;
    case DesktopAction::ScreenshotSaved:
      tellSaved();
      break;
    case DesktopAction::Nothing:
      break;
  }
}

void DesktopControls::toggleFullScreen() {
  const DisplayMode mode =
      window_.displayMode() == DisplayMode::Window ? DisplayMode::FullScreen : DisplayMode::Window;
  window_.setDisplayMode(mode);
  // The switch holds for this run even where the choice cannot be kept.
  if (!records_.empty() && !writeDisplayModeFile(records_ / kDisplayModeFileName, mode, motion_))
    std::fprintf(stderr, "Skarrow: the choice of window or full screen could not be kept\n");
}

void DesktopControls::takeScreenshot(const ui::App& app) {
  const std::time_t now = std::time(nullptr);
  SurfacePtr picture = window_.captureDesktop(app);
  if (!picture) {
    std::fprintf(stderr, "Skarrow: the screenshot could not be taken: %s\n", SDL_GetError());
    return;
  }
  if (!shots_) {
    shots_ = std::make_unique<ShotKeeping>();
    ShotKeeping* keeping = shots_.get();
    keeping->writer = std::make_unique<ScreenshotWriter>(
        records_, nullptr, [keeping](const std::filesystem::path& file) {
          {
            std::lock_guard lock(keeping->savedMutex);
            keeping->saved.push_back(utf8Of(file.filename()));
          }
          SDL_Event news{};
          news.type = screenshotSavedEvent();
          SDL_PushEvent(&news);  // wakes the loop
        });
  }
  if (!shots_->writer->save(std::move(picture), now))
    std::fprintf(stderr,
                 "Skarrow: too many screenshots are still being saved; this one is left out\n");
}

void DesktopControls::tellSaved() {
  if (!shots_) return;
  std::vector<std::string> names;
  {
    std::lock_guard lock(shots_->savedMutex);
    names.swap(shots_->saved);
  }
  if (onScreenshotSaved)
    for (const std::string& name : names) onScreenshotSaved(name);
}

}  // namespace skarrow::platform
