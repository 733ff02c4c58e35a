#include <SDL_events.h>
#include <SDL_timer.h>

#include "platform/DesktopControls.h"
#include "platform/EventLoop.h"
#include "platform/Gamepads.h"
#include "platform/SdlWindow.h"
#include "platform/TextInput.h"

namespace skarrow::platform {

namespace {

// Sleeps in SDL until input comes or `timeoutMs` (-1: no limit) has passed; true with an event.
// The pads may ask to be read more often than that: a wake that only read them and found nothing
// new goes back to sleep at once, with no pass of the loop (Windows reads a pad this way while
// it is plugged in, so the idle menu costs little more than without one).
bool waitForInput(SDL_Event& event, int timeoutMs, Gamepads& pads) {
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      const Uint64 now = SDL_GetTicks64();
      wait = now >= until ? 0 : static_cast<int>(until - now);
    }
    const int limit = pads.waitLimitMs();
    const bool forPads = limit >= 0 && (wait < 0 || wait > limit);
    if (forPads) wait = limit;
    if (wait < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, wait) != 0) return true;
    if (!forPads || pads.update()) return false;
  }
}

}  // namespace

// A program with a window of its own sleeps in SDL between passes until input comes or the next
// timer or frame is due.
void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads, MotionMode motion,
                  const FrameObserver& onFrame) {
  const PointerMap toDesktop = [&window](int x, int y) { return window.toDesktop(x, y); };
  DesktopKeys keys;
  const auto onDesktopKey = [&](DesktopAction action) { controls.act(action, app); };
  TextInput text;
  // Classic motion and runs without a display note no motion; smooth motion on a display does.
  app.setDrawsBetweenTicks(motion == MotionMode::Smooth);
  bool quit = false;
  LoopPass pass(pacerFor(motion, window));
  const LoopHooks hooks = windowHooks(clock, app, window, motion, onFrame);
  while (!quit && !app.finished()) {
    int timeout = pass.run(app, hooks);
    if (app.finished()) break;
    window.setHandPointer(app.handPointerWanted());
    text.follow(app.textInputWanted());

    SDL_Event event;
    const bool got = waitForInput(event, timeout, pads);
    while (got && !quit) {
      const EventResult result = takeEvent(event, pads, keys, app, toDesktop, onDesktopKey);
      if (result == EventResult::Quit) quit = true;
      if (result == EventResult::Redraw) pass.wantRedraw();
      got = SDL_PollEvent(&event) != 0;
    }
    pads.update();
  }
  text.stop();
}

}  // namespace skarrow::platform
