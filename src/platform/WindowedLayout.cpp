#include "platform/WindowedLayout.h"

#include <algorithm>

namespace skarrow::platform {

int windowScale(SDL_Rect usable, Decorations d) {
  const int across = (usable.w - d.left - d.right) / ui::kDesktopWidth;
  const int down = (usable.h - d.top - d.bottom) / ui::kDesktopHeight;
  return std::max(1, std::min(across, down));
}

WindowLayout windowedLayout(SDL_Rect usable, Decorations d) {
  const int scale = windowScale(usable, d);
  const int w = ui::kDesktopWidth * scale, h = ui::kDesktopHeight * scale;
  const int outerW = w + d.left + d.right, outerH = h + d.top + d.bottom;
  // The window is placed by its drawing area; the decorations go around it.
  const int x = usable.x + std::max(0, (usable.w - outerW) / 2) + d.left;
  const int y = usable.y + std::max(0, (usable.h - outerH) / 2) + d.top;
  return {WindowMode::Windowed, {x, y, w, h}, {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
}

std::optional<WindowLayout> layoutFor(DisplayMode mode, std::span<const ScreenArea> visible,
                                      SDL_Rect display, SDL_Rect usable, Decorations decorations) {
  if (mode == DisplayMode::FullScreen) return chooseLayout(visible, display);
  // Without the backdrop the screens keep the size they have in the player's window.
  std::optional<WindowLayout> layout =
      chooseLayout(visible, display, static_cast<float>(windowScale(usable, decorations)));
  if (layout && layout->mode == WindowMode::Full) return windowedLayout(usable, decorations);
  return layout;
}

}  // namespace skarrow::platform
