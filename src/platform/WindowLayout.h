#pragma once
#include <SDL_rect.h>

#include <optional>
#include <span>
#include <vector>

#include "ui/App.h"
#include "ui/Geometry.h"
#include "ui/TouchLayout.h"

namespace skarrow::platform {

// Fitted: the window is just the visible screens, centred on the display (the start-up screen, the
// language chooser, the farewell). Full: the black backdrop shows, so the window fills the display
// and shows the whole desktop scaled to fit, aspect kept, black around. Windowed: the backdrop
// shows and the player chose a window: the whole desktop at a whole scale, decorated. A fitted
// window draws at the scale the desktop has in the other two, so a dialog keeps its size with or
// without the backdrop.
enum class WindowMode { Fitted, Full, Windowed };

struct WindowLayout {
  WindowMode mode = WindowMode::Fitted;
  SDL_Rect window{};  // on the display, in display coordinates
  SDL_Rect view{};    // the part of the logical desktop the window shows
};
bool operator==(const WindowLayout& a, const WindowLayout& b);

struct ScreenArea {
  SDL_Rect box{};  // on the logical desktop
  bool coversDesktop = false;
};

std::vector<ScreenArea> visibleAreas(const ui::App& app);
// How much larger (or smaller) than the desktop's pixels the display shows it.
float desktopScale(SDL_Rect display);
// Below this desktop scale the display is a phone's: screens alone on it come as large as fit.
inline constexpr float kSmallDisplayScale = 0.6f;
// Nothing when no screen is visible (the window then stays as it is). A fitted window is drawn at
// `fittedScale`, by default the desktop's scale on the full display (as large as fits a phone's).
std::optional<WindowLayout> chooseLayout(std::span<const ScreenArea> visible, SDL_Rect display,
                                         std::optional<float> fittedScale = std::nullopt);

// How desktop points land on the window's pixels: pixel = (desktop - origin) * scale.
struct ViewTransform {
  float scale = 1;
  SDL_Point origin{};  // the desktop point at the window's top-left corner (before scaling)
};

// For a window whose drawable output is `outputW` x `outputH` pixels.
ViewTransform transformFor(const WindowLayout& layout, int outputW, int outputH);
// The window's pixels as the fingers know them: its size and where the desktop lands.
ui::TouchView touchViewOf(const ViewTransform& t, int outputW, int outputH);
// A window pixel back on the logical desktop.
ui::Point toDesktop(const ViewTransform& t, float pixelX, float pixelY);

}  // namespace skarrow::platform
