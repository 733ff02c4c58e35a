#include "platform/WindowedLayout.h"

#include <algorithm>

namespace skarrow::platform {

float windowScale(SDL_Rect usable, Decorations d) {
  const int roomW = usable.w - d.left - d.right, roomH = usable.h - d.top - d.bottom;
  const int whole = std::min(roomW / ui::kDesktopWidth, roomH / ui::kDesktopHeight);
  if (whole >= 1) return static_cast<float>(whole);
  return std::max(0.0f, std::min(static_cast<float>(roomW) / ui::kDesktopWidth,
                                 static_cast<float>(roomH) / ui::kDesktopHeight));
}

WindowLayout windowedLayout(SDL_Rect usable, Decorations d) {
  const float scale = windowScale(usable, d);
  // Rounded down, so the window never grows past the room it was fitted into (the small amount
  // added keeps a side that fits exactly from losing a pixel to the float's rounding).
  const int w = static_cast<int>(ui::kDesktopWidth * scale + 0.001f);
  const int h = static_cast<int>(ui::kDesktopHeight * scale + 0.001f);
  const int outerW = w + d.left + d.right, outerH = h + d.top + d.bottom;
  // The window is placed by its drawing area; the decorations go around it.
  const int x = usable.x + std::max(0, (usable.w - outerW) / 2) + d.left;
  const int y = usable.y + std::max(0, (usable.h - outerH) / 2) + d.top;
  return {WindowMode::Windowed, {x, y, w, h}, {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
}

std::optional<WindowLayout> layoutFor(DisplayMode mode, std::span<const ScreenArea> visible,
                                      SDL_Rect display, SDL_Rect usable, Decorations decorations) {
  if (mode == DisplayMode::FullScreen) return chooseLayout(visible, display);
  const float scale = windowScale(usable, decorations);
  if (scale < kSmallestWindowScale) return chooseLayout(visible, display);
  // Without the backdrop the screens keep the size they have in the player's window.
  std::optional<WindowLayout> layout = chooseLayout(visible, display, scale);
  if (layout && layout->mode == WindowMode::Full) return windowedLayout(usable, decorations);
  return layout;
}

}  // namespace skarrow::platform
