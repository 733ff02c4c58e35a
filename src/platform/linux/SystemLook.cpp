// Linux's and the browser's: the window manager shows the window's icon as given; pointers keep
// their size (a desktop's pointer size is its own setting, not the display's scale).
#include "platform/SystemLook.h"

#include "platform/PictureCache.h"

namespace skarrow::platform {

void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesFolder) {
  if (SurfacePtr icon = loadPng(picturesFolder / "Icon.png")) SDL_SetWindowIcon(window, icon.get());
}

float pointerScale(SDL_Window*) { return 1; }

}  // namespace skarrow::platform
