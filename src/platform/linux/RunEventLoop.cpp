// Linux's and Windows': a program with a window of its own sleeps in SDL until a timer or input is
// due.
#include <SDL_events.h>

#include "platform/DesktopControls.h"
#include "platform/EventLoop.h"
#include "platform/Gamepads.h"
#include "platform/SdlWindow.h"
#include "platform/TextInput.h"
#include "platform/linux/WaitForInput.h"

namespace skarrow::platform {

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
    bool got = waitForInput(event, timeout, pads);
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
