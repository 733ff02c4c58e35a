#include <emscripten.h>

#include "platform/EventLoop.h"

namespace skarrow::platform {
namespace {

// The page is told the game is over; it says so and offers to play again (a page cannot close
// its own tab).
EM_JS(void, tellPageGameEnded, (), {
  if (Module.gameEnded) Module.gameEnded();
});

// One pass at each of the browser's display frames: the input that came since, the timers due,
// the frame. The pass's own idea of how long it could sleep is the browser's business here.
void frame(void* loop) {
  auto& pass = *static_cast<EventLoop*>(loop);
  pass.takeEvents();
  if (!pass.done()) pass.pass();
  if (!pass.done()) return;
  emscripten_cancel_main_loop();
  tellPageGameEnded();
}

}  // namespace

void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads, MotionMode motion,
                  const FrameObserver& onFrame) {
  // Lives as long as the page. Everything it refers to stays too: simulating an endless loop
  // leaves the callers' frames in place and never returns to them.
  auto* loop = new EventLoop(app, clock, window, controls, pads, motion, onFrame);
  emscripten_set_main_loop_arg(frame, loop, 0, 1);
}

}  // namespace skarrow::platform
