#include "platform/EventLoop.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/DesktopControls.h"
#include "platform/Gamepads.h"
#include "platform/KeyMap.h"
#include "platform/SceneHash.h"
#include "platform/SdlWindow.h"

namespace skarrow::platform {
namespace {

// The pointer on the desktop, on whole pixels as the screens know positions.
ui::Point pointer(const PointerMap& toDesktop, int x, int y) {
  ui::Point p = toDesktop(x, y);
  return {std::floor(p.x), std::floor(p.y)};
}

EventResult windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      return EventResult::Redraw;
    default:
      return EventResult::Handled;
  }
}

FramePacer pacerFor(MotionMode motion, const SdlWindow& window) {
  return FramePacer(motion, refreshRateOr60(window.refreshHz()), window.presentWaitsForDisplay());
}

// The moment a frame between ticks is to show, when one is due now.
std::optional<double> frameDue(const FramePacer& pacer, const ui::App& app, double now) {
  if (!pacer.moving(app.motionUntil(), now)) return std::nullopt;
  const double next = pacer.nextFrameMs(now);
  if (next > now) return std::nullopt;
  return next;
}

// Sleep no longer than until the next frame (rounded up: waking early would only spin).
int frameWaitMs(const FramePacer& pacer, double now, int timeout) {
  const int untilFrame = static_cast<int>(std::ceil(std::max(0.0, pacer.nextFrameMs(now) - now)));
  return timeout < 0 ? untilFrame : std::min(timeout, untilFrame);
}

}  // namespace

int waitTimeoutMs(std::optional<int64_t> nextDue, int64_t now) {
  if (!nextDue) return -1;
  int64_t wait = *nextDue - now;
  if (wait <= 0) return 0;
  return wait > INT_MAX ? INT_MAX : static_cast<int>(wait);
}

EventResult deliverEvent(const SDL_Event& event, ui::App& app, const PointerMap& toDesktop) {
  switch (event.type) {
    case SDL_QUIT:
      app.windowClosing();
      return EventResult::Quit;
    case SDL_KEYDOWN:
      // A held key repeats its key-down, as the game expects.
      if (int key = virtualKey(event.key.keysym.sym)) app.keyDown(key);
      break;
    case SDL_KEYUP:
      if (int key = virtualKey(event.key.keysym.sym)) app.keyUp(key);
      break;
    case SDL_TEXTINPUT:
      app.keyPress(event.text.text);
      break;
    case SDL_MOUSEMOTION: {
      ui::Point p = pointer(toDesktop, event.motion.x, event.motion.y);
      app.mouseMove(p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      ui::Point p = pointer(toDesktop, event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        app.mouseDown(p.x, p.y);
      else
        app.mouseUp(p.x, p.y);
      break;
    }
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
    if (*own != DesktopAction::Nothing) onDesktopKey(*own);
    return EventResult::Handled;
  }
  return deliverEvent(event, app, toDesktop);
}

EventLoop::EventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                     DesktopControls& controls, Gamepads& pads, MotionMode motion,
                     FrameObserver onFrame)
    : app_(app), clock_(clock), window_(window), controls_(controls), pads_(pads),
      motion_(motion), onFrame_(std::move(onFrame)), pacer_(pacerFor(motion, window)) {
  SDL_StartTextInput();
}

EventLoop::~EventLoop() { SDL_StopTextInput(); }

bool EventLoop::done() const { return quit_ || app_.finished(); }

int EventLoop::pass() {
  if (done()) return -1;
  // A frame between ticks stands for a refresh instant; the timers run up to that instant
  // first, and those due after it right after the frame.
  std::optional<double> frame = frameDue(pacer_, app_, clock_.nowMsFine());
  app_.advanceTo(frame ? static_cast<int64_t>(std::floor(*frame)) : clock_.nowMs());
  if (app_.finished()) return -1;
  if (window_.sync(app_)) {
    redraw_ = true;
    FramePacer now = pacerFor(motion_, window_);  // the renderer or the display may have changed
    if (now.periodMs() != pacer_.periodMs() || now.displayWaits() != pacer_.displayWaits())
      pacer_ = now;
  }
  if (frame) {
    app_.takeRedraw();
    const double cost = window_.present(app_, frame);
    pacer_.drawn(*frame, cost, clock_.nowMsFine());
    between_ = true;
    redraw_ = false;
    if (onFrame_) onFrame_({clock_.nowMsFine(), frame, cost});
  } else if (!pacer_.moving(app_.motionUntil(), clock_.nowMsFine())) {
    // While things are on their way the next frame shows every change; a frame now would
    // show them where they stand and then back on their way.
    if (app_.takeRedraw() || redraw_ || between_) {
      uint64_t scene = sceneHash(app_);
      if (scene != drawn_ || between_) redraw_ = true;
      drawn_ = scene;
    }
    if (redraw_) {
      const double cost = window_.present(app_);
      if (onFrame_) onFrame_({clock_.nowMsFine(), std::nullopt, cost});
      redraw_ = false;
      between_ = false;
    }
  }
  window_.setHandPointer(app_.handPointerWanted());

  int timeout = waitTimeoutMs(app_.nextDue(), clock_.nowMs());
  if (int limit = pads_.waitLimitMs(); limit >= 0 && (timeout < 0 || timeout > limit))
    timeout = limit;
  if (pacer_.moving(app_.motionUntil(), clock_.nowMsFine()))
    timeout = frameWaitMs(pacer_, clock_.nowMsFine(), timeout);
  return timeout;
}

void EventLoop::handle(const SDL_Event& event) {
  const auto onDesktopKey = [this](DesktopAction action) { controls_.act(action, app_); };
  const PointerMap toDesktop = [this](int x, int y) { return window_.toDesktop(x, y); };
  EventResult result = pads_.take(event)
                           ? EventResult::Handled
                           : routeEvent(event, keys_, app_, toDesktop, onDesktopKey);
  if (result == EventResult::Quit) quit_ = true;
  if (result == EventResult::Redraw) redraw_ = true;
}

void EventLoop::takeEvents() {
  SDL_Event event;
  while (!quit_ && SDL_PollEvent(&event) != 0) handle(event);
  pads_.update();
}

}  // namespace skarrow::platform
