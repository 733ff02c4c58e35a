// Windows: SDL gives its windows the program's own icon, every size the executable carries (the
// task bar, Alt+Tab and the title bar each take theirs); one picture set over it would be scaled
// for all of them. The system's pointers grow with the display's scale (96 dots per inch is 1).
#include "platform/SystemLook.h"

namespace skarrow::platform {

void setWindowIcon(SDL_Window*, const std::filesystem::path&) {}

float pointerScale(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  float dpi = 0;
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &dpi, nullptr, nullptr) != 0 || dpi <= 0)
    return 1;
  return dpi / 96.0f;
}

}  // namespace skarrow::platform
