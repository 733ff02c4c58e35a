#pragma once
#include <SDL_events.h>

#include "platform/EventLoop.h"
#include "platform/WindowLayout.h"
#include "support/TestGame.h"
#include "ui/Items.h"
#include "ui/Screen.h"

namespace skarrow::testing {

inline constexpr int kPhoneLong = 2340, kPhoneShort = 1080;
// A phone's pixels to a CSS pixel: 1080 of them are 390 points.
inline constexpr float kPhoneDensity = 1080.0f / 390;

// A window of `w` x `h` pixels showing the desktop as the backdrop does: scaled to fit, aspect
// kept, black around.
inline ui::TouchView windowOf(int w, int h) {
  platform::WindowLayout full{
      platform::WindowMode::Full, {0, 0, w, h}, {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
  ui::TouchView view = platform::touchViewOf(platform::transformFor(full, w, h), w, h);
  view.pixelsPerPoint = kPhoneDensity;
  return view;
}

// Fingers on the real screens, as SDL reports them and the event loop hands them on.
struct Fingers {
  explicit Fingers(TestGame& game, ui::TouchView view = windowOf(kPhoneLong, kPhoneShort))
      : game(game) {
    game.app.touch().setView(view);
  }
  const ui::TouchView& view() const { return game.app.touch().view(); }

  void send(Uint32 type, SDL_FingerID id, ui::Point window) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = window.x / view().width;
    e.tfinger.y = window.y / view().height;
    platform::deliverEvent(e, game.app, [](int x, int y) { return ui::Point{float(x), float(y)}; });
  }
  void down(SDL_FingerID id, ui::Point at) { send(SDL_FINGERDOWN, id, at); }
  void move(SDL_FingerID id, ui::Point at) { send(SDL_FINGERMOTION, id, at); }
  void up(SDL_FingerID id, ui::Point at) { send(SDL_FINGERUP, id, at); }
  void tap(ui::Point at) {
    down(9, at);
    up(9, at);
  }
  // The window pixel over the middle of an item of a shown screen.
  ui::Point over(const ui::Item& item) const {
    const ui::Screen& s = item.screen();
    return view().toWindow(
        {s.position().x + item.left + item.width / 2, s.position().y + item.top + item.height / 2});
  }
  void tap(const ui::Item& item) { tap(over(item)); }

  // On the stick, towards `facing` (0 north .. 7 north-west), most of the way to the ring.
  ui::Point stickToward(int facing) const {
    const ui::Circle stick = game.app.touch().playLayout().stick;
    const float a = static_cast<float>(facing) * 3.14159265f / 4;
    return {stick.centre.x + 0.7f * stick.radius * std::sin(a),
            stick.centre.y - 0.7f * stick.radius * std::cos(a)};
  }
  ui::Point button(ui::TouchButton b) const {
    return game.app.touch().playLayout().button(b).centre;
  }

  TestGame& game;
};

}  // namespace skarrow::testing
