#include <emscripten.h>

#include <cstdio>
#include <ctime>

#include "platform/Screenshot.h"
#include "platform/SdlWindow.h"
#include "platform/SystemPlatform.h"
#include "platform/sdlfree/PicturesFolder.h"
#include "system/System.h"

namespace skarrow::platform {
namespace {

// The browser hands the file to the player as a download.
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, offerDownload, (const char* name, const unsigned char* bytes, int size), {
  const data = HEAPU8.slice(bytes, bytes + size);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([data], {type: 'image/png'}));
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});
// clang-format on

// Where the records stand, for the page's export and import of them (records-transfer.js).
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, tellPageRecordsFolder, (const char* path),
      { Module.recordsFolder = UTF8ToString(path); });
// clang-format on

// In the browser the page is the display: the desktop always fills it, and the browser's own
// full screen (which only the page may ask for, inside the key press itself) makes it larger.
// Shots are handed over as they are taken: nothing is kept.
class PageDesktop : public DesktopSystem {
 public:
  void useRecordsFolder(const std::filesystem::path& records, SdlWindow& window) override {
    tellPageRecordsFolder(records.string().c_str());
    window.setDisplayMode(DisplayMode::FullScreen);
  }

  void toggleFullScreen(SdlWindow&, MotionMode) override {}

  // Encoding takes a moment, on the one thread there is; the shot is taken when asked for all
  // the same, as the desktop's are.
  void takeScreenshot(SdlWindow& window, const ui::App& app) override {
    const std::time_t now = std::time(nullptr);
    SurfacePtr picture = window.captureDesktop(app);
    std::optional<std::string> png = picture ? encodePng(picture.get()) : std::nullopt;
    const std::optional<std::tm> local = localTimeOf(now);
    if (!png || !local) {
      std::fprintf(stderr, "Skarrow: the screenshot could not be taken: %s\n", SDL_GetError());
      return;
    }
    offerDownload(screenshotName(*local, 1).c_str(),
                  reinterpret_cast<const unsigned char*>(png->data()),
                  static_cast<int>(png->size()));
  }

  std::vector<std::string> takeSaved() override { return {}; }
};

}  // namespace

std::unique_ptr<DesktopSystem> startDesktopSystem() { return std::make_unique<PageDesktop>(); }

}  // namespace skarrow::platform
