#pragma once
#include <SDL_rect.h>

#include <optional>
#include <span>

#include "platform/WindowLayout.h"
#include "records/DisplayModeFile.h"

namespace skarrow::platform {

// What a window manager adds around the window's drawing area, in display pixels; all zero
// where there is none, or before it has said.
struct Decorations {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const Decorations&) const = default;
};

// The largest whole scale at which the 1024 x 768 desktop and the decorations fit into `usable`
// (the display less its panels). Where not even the desktop's own size fits (a 1366 x 768 laptop
// keeps about 728 rows above its task bar), the scale below 1 that just fits: the picture is
// scaled down rather than cut by the panels.
float windowScale(SDL_Rect usable, Decorations decorations);
// Below this a window would be too small to play in: the desktop fills the display instead.
inline constexpr float kSmallestWindowScale = 0.5f;

// The whole desktop in a window at windowScale, the window with its decorations centred on
// `usable`.
WindowLayout windowedLayout(SDL_Rect usable, Decorations decorations);

// The layout for the player's choice: as chooseLayout says, except that a window takes the place
// of the full display while the backdrop shows and the player chose a window, unless the usable
// area leaves it smaller than kSmallestWindowScale (then the full display).
std::optional<WindowLayout> layoutFor(DisplayMode mode, std::span<const ScreenArea> visible,
                                      SDL_Rect display, SDL_Rect usable, Decorations decorations);

}  // namespace skarrow::platform
