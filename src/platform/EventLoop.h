#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/DesktopKeys.h"
#include "platform/FramePacing.h"
#include "ui/App.h"
#include "ui/Clock.h"

namespace skarrow::platform {

class DesktopControls;
class Gamepads;
class SdlWindow;

// Runs the game until its last screen is gone or the player closes the window: timers fire when
// due, the window follows the screens, a frame is drawn when something changed and, in smooth
// motion, at the display's rate while something is on its way between two ticks; between events
// a program with a window of its own sleeps until the next timer or frame is due or input
// arrives; in the browser, which never lets a page sleep, one pass runs at each display frame and
// this returns at once, the game going on after it (see web/RunEventLoop.cpp). The platform's own
// keys go to `controls`, the gamepads' events to `pads`. `onFrame`, when given, hears of every
// frame shown (a measuring tool).
struct FrameShown {
  double shownMs;                     // when it was on the display
  std::optional<double> motionAtMs;   // the moment moving things were drawn at; none: where they stand
  double costMs = 0;                  // the processor time it took to draw and show
};
using FrameObserver = std::function<void(const FrameShown&)>;
void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads,
                  MotionMode motion = MotionMode::Smooth, const FrameObserver& onFrame = {});

// The loop's state between its passes. A pass does one wake's work without ever waiting: the
// timers due, the window, a frame when one is due; it returns how long the caller may sleep for
// input (-1: until some comes). The desktop sleeps in SDL_WaitEvent between passes; the browser
// calls one pass per display frame.
class EventLoop {
 public:
  EventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window, DesktopControls& controls,
            Gamepads& pads, MotionMode motion = MotionMode::Smooth, FrameObserver onFrame = {});
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  int pass();
  // One event for the game, the platform's own keys or the pads.
  void handle(const SDL_Event& event);
  // Every event waiting, then the pads' state.
  void takeEvents();
  // The last screen is gone or the player closed the window.
  bool done() const;

 private:
  ui::App& app_;
  const ui::Clock& clock_;
  SdlWindow& window_;
  DesktopControls& controls_;
  Gamepads& pads_;
  MotionMode motion_;
  FrameObserver onFrame_;
  DesktopKeys keys_;
  FramePacer pacer_;
  bool redraw_ = true;
  bool quit_ = false;
  uint64_t drawn_ = 0;    // the scene last shown
  bool between_ = false;  // the last frame showed things on their way
};

// How long to sleep for input: until `nextDue`, or without limit (-1) when no timer runs.
int waitTimeoutMs(std::optional<int64_t> nextDue, int64_t now);

// What one SDL event means for the loop.
enum class EventResult { Handled, Redraw, Quit };
// Window coordinates of the pointer to desktop coordinates.
using PointerMap = std::function<ui::Point(int x, int y)>;
// Hands one SDL event to the App: keys as virtual key codes, typed text as key presses, the
// left mouse button and the pointer on whole desktop pixels.
EventResult deliverEvent(const SDL_Event& event, ui::App& app, const PointerMap& toDesktop);
// As deliverEvent, except that the platform's own keys go to `onDesktopKey` and never to the App.
EventResult routeEvent(const SDL_Event& event, DesktopKeys& keys, ui::App& app,
                       const PointerMap& toDesktop,
                       const std::function<void(DesktopAction)>& onDesktopKey);

}  // namespace skarrow::platform
