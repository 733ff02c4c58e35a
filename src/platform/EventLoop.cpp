#include "platform/EventLoop.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/DesktopControls.h"
#include "platform/Gamepads.h"
#include "platform/KeyMap.h"
#include "platform/SdlWindow.h"

namespace skarrow::platform {
namespace {

// The pointer on the desktop, on whole pixels as the screens know positions.
ui::Point pointer(const PointerMap& toDesktop, int x, int y) {
  ui::Point p = toDesktop(x, y);
  // Floor rather than a cast, so that -0.5 becomes -1 and stays outside the desktop instead of
  // landing on pixel 0.
  return {std::floor(p.x), std::floor(p.y)};
}

EventResult windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    // After these events the window may no longer show the last frame, even though no screen has
    // changed.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      return EventResult::Redraw;
    default:
      return EventResult::Handled;
  }
}

}  // namespace

FramePacer pacerFor(MotionMode motion, const SdlWindow& window) {
  return FramePacer(motion, refreshRateOr60(window.refreshHz()), window.presentWaitsForDisplay());
}

LoopHooks windowHooks(const ui::Clock& clock, ui::App& app, SdlWindow& window, MotionMode motion,
                      FrameObserver onFrame) {
  return {[&clock] { return clock.nowMsFine(); },
          [&app, &window, motion]() -> std::optional<FramePacer> {
            const bool changed = window.sync(app);
            app.touch().setView(window.touchView());
            if (!changed) return std::nullopt;
            return pacerFor(motion, window);
          },
          [&clock, &app, &window, onFrame = std::move(onFrame)](std::optional<double> motionAt) {
            const double cost = window.present(app, motionAt);
            if (onFrame) onFrame({clock.nowMsFine(), motionAt, cost});
            return cost;
          }};
}

EventResult takeEvent(const SDL_Event& event, Gamepads& pads, DesktopKeys& keys, ui::App& app,
                      const PointerMap& toDesktop,
                      const std::function<void(DesktopAction)>& onDesktopKey) {
  if (pads.take(event)) return EventResult::Handled;
  return routeEvent(event, keys, app, toDesktop, onDesktopKey);
}

EventResult deliverEvent(const SDL_Event& event, ui::App& app, const PointerMap& toDesktop) {
  switch (event.type) {
    case SDL_QUIT:
      app.windowClosing();
      return EventResult::Quit;
    case SDL_KEYDOWN:
      // A held key repeats its key-down, as the game expects; the screens may ask which is which.
      if (int key = virtualKey(event.key.keysym))
        app.keyDown(ui::KeyEvent{key, ui::InputSource::Keyboard, event.key.repeat != 0});
      break;
    case SDL_KEYUP:
      if (int key = virtualKey(event.key.keysym)) app.keyUp(ui::KeyEvent{key});
      break;
    case SDL_TEXTINPUT:
      app.keyPress(event.text.text);
      break;
    case SDL_DROPFILE:
      // A file dropped on the window: the game may play it as a replay.
      if (event.drop.file) {
        const std::string file = event.drop.file;
        SDL_free(event.drop.file);
        if (app.onFileDropped) app.dispatch([&app, &file] { app.onFileDropped(file); });
      }
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger: its own events follow
      ui::Point p = pointer(toDesktop, event.motion.x, event.motion.y);
      app.mouseMove(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      ui::Point p = pointer(toDesktop, event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        app.mouseDown(p.x, p.y);
      else
        app.mouseUp(p.x, p.y);
      break;
    }
    case SDL_FINGERDOWN:
      app.touch().fingerDown(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERMOTION:
      app.touch().fingerMove(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERUP:
      app.touch().fingerUp(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.focusLost();
      return windowEvent(event.window);
    case SDL_RENDER_TARGETS_RESET:
      return EventResult::Redraw;
    default:
      break;
  }
  return EventResult::Handled;
}

EventResult routeEvent(const SDL_Event& event, DesktopKeys& keys, ui::App& app,
                       const PointerMap& toDesktop,
                       const std::function<void(DesktopAction)>& onDesktopKey) {
  if (std::optional<DesktopAction> own = keys.take(event)) {
    // Nothing marks a repeat or release of an own key: it is swallowed without a call, yet still
    // kept from the App.
    if (*own != DesktopAction::Nothing) onDesktopKey(*own);
    return EventResult::Handled;
  }
  return deliverEvent(event, app, toDesktop);
}

}  // namespace skarrow::platform
