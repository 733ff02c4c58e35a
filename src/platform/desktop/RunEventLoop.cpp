#include <SDL_events.h>

#include "platform/EventLoop.h"

namespace skarrow::platform {

// A program with a window of its own sleeps in SDL between passes until input comes or the next
// timer or frame is due.
void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads, MotionMode motion,
                  const FrameObserver& onFrame) {
  EventLoop loop(app, clock, window, controls, pads, motion, onFrame);
  while (!loop.done()) {
    const int timeout = loop.pass();
    if (loop.done()) break;
    SDL_Event event;
    const bool got =
        timeout < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeout) != 0;
    if (got) loop.handle(event);
    loop.takeEvents();
  }
}

}  // namespace skarrow::platform
