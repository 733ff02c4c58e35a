// Linux's and Windows': a program with a window of its own.
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/DesktopKeys.h"
#include "platform/SdlWindow.h"
#include "platform/SystemPlatform.h"
#include "platform/linux/ScreenshotWriter.h"
#include "records/DisplayModeFile.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

class WindowDesktop : public DesktopSystem {
 public:
  void useRecordsFolder(const std::filesystem::path& records, SdlWindow& window) override {
    records_ = records;
    window.setDisplayMode(readDisplayModeFile(records_ / kDisplayModeFileName));
  }

  void toggleFullScreen(SdlWindow& window, MotionMode motion) override {
    const DisplayMode mode =
        window.displayMode() == DisplayMode::Window ? DisplayMode::FullScreen : DisplayMode::Window;
    window.setDisplayMode(mode);
    // The switch holds for this run even where the choice cannot be kept.
    if (!records_.empty() && !writeDisplayModeFile(records_ / kDisplayModeFileName, mode, motion))
      std::fprintf(stderr, "Skarrow: the choice of window or full screen could not be kept\n");
  }

  // The writer's thread starts with the first shot.
  void takeScreenshot(SdlWindow& window, const ui::App& app) override {
    const std::time_t now = std::time(nullptr);
    SurfacePtr picture = window.captureDesktop(app);
    if (!picture) {
      std::fprintf(stderr, "Skarrow: the screenshot could not be taken: %s\n", SDL_GetError());
      return;
    }
    if (!writer_)
      writer_ = std::make_unique<ScreenshotWriter>(records_, nullptr,
                                                   [this](const std::filesystem::path& file) {
                                                     {
                                                       std::lock_guard lock(savedMutex_);
                                                       saved_.push_back(utf8Of(file.filename()));
                                                     }
                                                     SDL_Event news{};
                                                     news.type = screenshotSavedEvent();
                                                     SDL_PushEvent(&news);  // wakes the loop
                                                   });
    if (!writer_->save(std::move(picture), now))
      std::fprintf(stderr,
                   "Skarrow: too many screenshots are still being saved; this one is left out\n");
  }

  std::vector<std::string> takeSaved() override {
    std::vector<std::string> names;
    std::lock_guard lock(savedMutex_);
    names.swap(saved_);
    return names;
  }

 private:
  std::filesystem::path records_;
  std::mutex savedMutex_;
  std::vector<std::string> saved_;            // written by the writer's thread, not yet told
  std::unique_ptr<ScreenshotWriter> writer_;  // last: its thread ends before the rest goes
};

}  // namespace

std::unique_ptr<DesktopSystem> startDesktopSystem() { return std::make_unique<WindowDesktop>(); }

}  // namespace skarrow::platform
