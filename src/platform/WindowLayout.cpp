#include "platform/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace skarrow::platform {

bool operator==(const WindowLayout& a, const WindowLayout& b) {
  auto same = [](const SDL_Rect& p, const SDL_Rect& q) {
    return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
  };
  return a.mode == b.mode && same(a.window, b.window) && same(a.view, b.view);
}

std::vector<ScreenArea> visibleAreas(const ui::App& app) {
  std::vector<ScreenArea> areas;
  for (const ui::Screen* s : app.zOrder()) {
    SDL_Rect box{static_cast<int>(std::nearbyint(s->position().x)),
                 static_cast<int>(std::nearbyint(s->position().y)), s->width(), s->height()};
    areas.push_back({box, s->coversDesktop});
  }
  return areas;
}

float desktopScale(SDL_Rect display) {
  return std::min(static_cast<float>(display.w) / ui::kDesktopWidth,
                  static_cast<float>(display.h) / ui::kDesktopHeight);
}

namespace {

// Screens alone on a display much smaller than the desktop (a phone) come as large as fit it,
// so that their words can be read and their commands hit; elsewhere at the desktop's scale.
float loneScale(const SDL_Rect& box, SDL_Rect display) {
  const float desktop = desktopScale(display);
  if (desktop >= kSmallDisplayScale || box.w <= 0 || box.h <= 0) return desktop;
  return std::min(static_cast<float>(display.w) / box.w, static_cast<float>(display.h) / box.h);
}

}  // namespace

std::optional<WindowLayout> chooseLayout(std::span<const ScreenArea> visible, SDL_Rect display,
                                         std::optional<float> fittedScale) {
  if (visible.empty()) return std::nullopt;
  WindowLayout layout;
  if (std::any_of(visible.begin(), visible.end(),
                  [](const ScreenArea& a) { return a.coversDesktop; })) {
    layout.mode = WindowMode::Full;
    layout.window = display;
    layout.view = {0, 0, ui::kDesktopWidth, ui::kDesktopHeight};
    return layout;
  }
  SDL_Rect box = visible.front().box;
  for (const ScreenArea& a : visible.subspan(1)) SDL_UnionRect(&box, &a.box, &box);
  const float scale = fittedScale.value_or(loneScale(box, display));
  const int w = static_cast<int>(std::lround(box.w * scale));
  const int h = static_cast<int>(std::lround(box.h * scale));
  layout.mode = WindowMode::Fitted;
  layout.view = box;
  layout.window = {display.x + std::max(0, (display.w - w) / 2),
                   display.y + std::max(0, (display.h - h) / 2), w, h};
  return layout;
}

ViewTransform transformFor(const WindowLayout& layout, int outputW, int outputH) {
  if (outputW <= 0 || outputH <= 0) return {1.0f, {layout.view.x, layout.view.y}};
  float scale = std::min(static_cast<float>(outputW) / layout.view.w,
                         static_cast<float>(outputH) / layout.view.h);
  // A fitted window is the screens at the desktop's scale: nothing around them.
  if (layout.mode == WindowMode::Fitted) return {scale, {layout.view.x, layout.view.y}};
  // Centre the desktop; the margins are whole desktop pixels, as the renderer draws at whole
  // coordinates.
  int marginX = static_cast<int>(std::floor((outputW / scale - layout.view.w) / 2));
  int marginY = static_cast<int>(std::floor((outputH / scale - layout.view.h) / 2));
  // Upright (a phone held so), the picture stands at the top and the room below it is the
  // fingers' controls' rather than two black bands.
  if (outputH > outputW) marginY = 0;
  return {scale, {layout.view.x - marginX, layout.view.y - marginY}};
}

ui::TouchView touchViewOf(const ViewTransform& t, int outputW, int outputH) {
  return {static_cast<float>(outputW),
          static_cast<float>(outputH),
          {-t.origin.x * t.scale, -t.origin.y * t.scale, ui::kDesktopWidth * t.scale,
           ui::kDesktopHeight * t.scale}};
}

ui::Point toDesktop(const ViewTransform& t, float pixelX, float pixelY) {
  return {pixelX / t.scale + t.origin.x, pixelY / t.scale + t.origin.y};
}

}  // namespace skarrow::platform
