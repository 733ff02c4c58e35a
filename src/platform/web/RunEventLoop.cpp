#include <emscripten.h>

#include <string>

#include "platform/DesktopControls.h"
#include "platform/EventLoop.h"
#include "platform/Gamepads.h"
#include "platform/SdlWindow.h"
#include "platform/TextInput.h"
#include "platform/sdlfree/RefreshMeter.h"
#include "platform/web/ReplayFiles.h"
#include "ui/Screen.h"

namespace skarrow::platform {
namespace {

// The page is told the game is over; it says so and offers to play again (a page cannot close
// its own tab).
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, tellPageGameEnded, (), {
  if (Module.gameEnded) Module.gameEnded();
});
// clang-format on

// The screens shown, front last, on the page (`document.body.dataset.screens`): what the
// browser test and the page's own tools go by.
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, tellPageScreens, (const char* names),
      { document.body.dataset.screens = UTF8ToString(names); });
// clang-format on

// Where the fingers' controls of play stand, as parts of the canvas's width and height
// (`document.body.dataset.touch`: the stick's middle, the leave button's, then the shoot
// button's), empty while they are not shown: the browser test plays by touch with it.
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, tellPageTouchControls, (const char* places),
      { document.body.dataset.touch = UTF8ToString(places); });
// clang-format on

// Where a finger takes something now (`document.body.dataset.targets`: for each, its left, top,
// width and height as parts of the canvas's width and height, separated by commas): the browser
// test measures them against a thumb.
// JavaScript, not C++: left as written.
// clang-format off
EM_JS(void, tellPageTouchTargets, (const char* areas),
      { document.body.dataset.targets = UTF8ToString(areas); });
// clang-format on

// Everything the loop keeps between the browser's frames.
struct WebLoop {
  ui::App& app;
  DesktopControls& controls;
  Gamepads& pads;
  SdlWindow& window;
  LoopPass pass;
  LoopHooks hooks;
  DesktopKeys keys;
  TextInput text;
  bool quit = false;
  std::string screens;
  std::string touch;
  std::string targets;
};

void publishScreens(WebLoop& web) {
  std::string names;
  for (const ui::Screen* screen : web.app.zOrder())
    if (screen->visible()) names += (names.empty() ? "" : " ") + screen->name();
  if (names == web.screens) return;
  web.screens = names;
  tellPageScreens(names.c_str());
}

void publishTouchControls(WebLoop& web) {
  const ui::TouchControls& touch = web.app.touch();
  std::string places;
  if (touch.showsPlayControls()) {
    const ui::PlayControlsLayout l = touch.playLayout();
    const ui::Point leave = l.button(ui::TouchButton::Leave).centre;
    const ui::Point shoot = l.button(ui::TouchButton::Shoot).centre;
    const float w = touch.view().width, h = touch.view().height;
    for (float v : {l.stick.centre.x / w, l.stick.centre.y / h, leave.x / w, leave.y / h,
                    shoot.x / w, shoot.y / h})
      places += (places.empty() ? "" : " ") + std::to_string(v);
  }
  if (places == web.touch) return;
  web.touch = places;
  tellPageTouchControls(places.c_str());
}

void publishTouchTargets(WebLoop& web) {
  const ui::TouchControls& touch = web.app.touch();
  const float w = touch.view().width, h = touch.view().height;
  std::string areas;
  if (w > 0 && h > 0)
    for (const ui::Rect& r : touch.targets()) {
      if (!areas.empty()) areas += ',';
      areas += std::to_string(r.x / w) + ' ' + std::to_string(r.y / h) + ' ' +
               std::to_string(r.w / w) + ' ' + std::to_string(r.h / h);
    }
  if (areas == web.targets) return;
  web.targets = areas;
  tellPageTouchTargets(areas.c_str());
}

void takeEvents(WebLoop& web) {
  const PointerMap toDesktop = [&web](int x, int y) { return web.window.toDesktop(x, y); };
  const auto onDesktopKey = [&web](DesktopAction action) { web.controls.act(action, web.app); };
  SDL_Event event;
  while (!web.quit && SDL_PollEvent(&event) != 0) {
    const EventResult result =
        takeEvent(event, web.pads, web.keys, web.app, toDesktop, onDesktopKey);
    if (result == EventResult::Quit) web.quit = true;
    if (result == EventResult::Redraw) web.pass.wantRedraw();
  }
  web.pads.update();
}

// One pass at each of the browser's display frames: the input that came since, the timers due,
// the frame. How long the pass says it could sleep is the browser's business here.
void frame(void* state) {
  auto& web = *static_cast<WebLoop*>(state);
  takeEvents(web);
  if (!web.quit && !web.app.finished()) {
    web.pass.run(web.app, web.hooks);
    web.window.setHandPointer(web.app.handPointerWanted());
    web.text.follow(web.app.textInputWanted());
  }
  publishScreens(web);
  publishTouchControls(web);
  publishTouchTargets(web);
  if (!web.quit && !web.app.finished()) return;
  web.text.stop();
  web.window.hide();
  emscripten_cancel_main_loop();
  tellPageGameEnded();
}

}  // namespace

void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads, MotionMode motion,
                  const FrameObserver& onFrame) {
  offerReplayFilesTo(app);  // the page's "Import replay"
  app.setDrawsBetweenTicks(motion == MotionMode::Smooth);
  // Lives as long as the page. Everything it refers to stays too: simulating an endless loop
  // leaves the callers' frames in place and never returns to them.
  auto* web = new WebLoop{app,
                          controls,
                          pads,
                          window,
                          LoopPass(pacerFor(motion, window)),
                          windowHooks(clock, app, window, motion, onFrame),
                          {},
                          {},
                          false,
                          {},
                          {}};
  // The browser calls a pass at each of the display's refreshes but tells no rate: the pacing
  // follows the rate measured from the passes themselves.
  web->hooks.sync = [windowSync = web->hooks.sync, pacing = MeasuredPacing(motion),
                     &clock]() mutable { return pacing.update(clock.nowMsFine(), windowSync()); };
  emscripten_set_main_loop_arg(frame, web, 0, 1);
}

}  // namespace skarrow::platform
