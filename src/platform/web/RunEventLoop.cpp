#include <emscripten.h>

#include <string>

#include "platform/EventLoop.h"
#include "ui/Screen.h"

namespace skarrow::platform {
namespace {

// The page is told the game is over; it says so and offers to play again (a page cannot close
// its own tab).
EM_JS(void, tellPageGameEnded, (), {
  if (Module.gameEnded) Module.gameEnded();
});

// The screens shown, front last, on the page (`document.body.dataset.screens`): what the
// browser test and the page's own tools go by.
EM_JS(void, tellPageScreens, (const char* names), {
  document.body.dataset.screens = UTF8ToString(names);
});

struct WebLoop {
  EventLoop loop;
  const ui::App& app;
  std::string screens;
};

void publishScreens(WebLoop& web) {
  std::string names;
  for (const ui::Screen* screen : web.app.zOrder())
    if (screen->visible()) names += (names.empty() ? "" : " ") + screen->name();
  if (names == web.screens) return;
  web.screens = names;
  tellPageScreens(names.c_str());
}

// One pass at each of the browser's display frames: the input that came since, the timers due,
// the frame. The pass's own idea of how long it could sleep is the browser's business here.
void frame(void* state) {
  auto& web = *static_cast<WebLoop*>(state);
  EventLoop& pass = web.loop;
  pass.takeEvents();
  if (!pass.done()) pass.pass();
  publishScreens(web);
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
  auto* web = new WebLoop{{app, clock, window, controls, pads, motion, onFrame}, app, {}};
  emscripten_set_main_loop_arg(frame, web, 0, 1);
}

}  // namespace skarrow::platform
