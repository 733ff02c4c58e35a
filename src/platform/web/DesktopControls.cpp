#include "platform/DesktopControls.h"

#include <emscripten.h>

#include <cstdio>
#include <ctime>

#include "platform/sdlfree/PicturesFolder.h"
#include "platform/Screenshot.h"
#include "platform/SdlWindow.h"
#include "system/System.h"

namespace skarrow::platform {
namespace {

// The browser hands the file to the player as a download.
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

// Where the records stand, for the page's export and import of them (records-transfer.js).
EM_JS(void, tellPageRecordsFolder, (const char* path), {
  Module.recordsFolder = UTF8ToString(path);
});

}  // namespace

// Shots are handed over as they are taken: nothing is kept.
struct DesktopControls::ShotKeeping {};

DesktopControls::DesktopControls(SdlWindow& window) : window_(window) {}

DesktopControls::~DesktopControls() = default;

// In the browser the page is the display: the desktop always fills it, and the browser's own
// full screen (which only the page may ask for, inside the key press itself) makes it larger.
void DesktopControls::useRecordsFolder(const std::filesystem::path& records) {
  records_ = records;
  tellPageRecordsFolder(records_.string().c_str());
  window_.setDisplayMode(DisplayMode::FullScreen);
  motion_ = readMotionModeFile(records_ / kDisplayModeFileName);
}

void DesktopControls::act(DesktopAction action, const ui::App& app) {
  if (action == DesktopAction::Screenshot) takeScreenshot(app);
}

void DesktopControls::toggleFullScreen() {}

// Encoding takes a moment, on the one thread there is; the shot is taken when asked for all the
// same, as the desktop's are.
void DesktopControls::takeScreenshot(const ui::App& app) {
  const std::time_t now = std::time(nullptr);
  SurfacePtr picture = window_.captureDesktop(app);
  std::optional<std::string> png = picture ? encodePng(picture.get()) : std::nullopt;
  const std::optional<std::tm> local = localTimeOf(now);
  if (!png || !local) {
    std::fprintf(stderr, "Skarrow: the screenshot could not be taken: %s\n", SDL_GetError());
    return;
  }
  offerDownload(screenshotName(*local, 1).c_str(),
                reinterpret_cast<const unsigned char*>(png->data()), static_cast<int>(png->size()));
}

}  // namespace skarrow::platform
