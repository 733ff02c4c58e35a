#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/EventLoop.h"

namespace skarrow::platform::testing {
namespace {

// SDL_Event is a union, so the position goes into the member that belongs to the type. A motion
// event ignores the button argument.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
  }
  return e;
}

class EventDelivery : public RenderTest {};

TEST_F(EventDelivery, KeysTextAndTheLeftButtonReachTheScreenOnTheDesktop) {
  // The screen stands at (384, 288); its spot at (116, 112) is desktop (500, 400).
  InputRecorder* recorder = nullptr;
  auto& screen = show<InputRecorder>(256, 192, [&](TestScreen& s) {
    auto& spot = s.addLabel("lblSpt", {116, 112, 2, 2}, {});
    spot.onMouseMove = [&] { recorder->log.push_back("spot"); };
    spot.onClick = [&] { recorder->log.push_back("click spot"); };
  });
  recorder = &screen;
  // The window shows the desktop at half size: window (250, 200) is desktop (500, 400).
  PointerMap map = [](int x, int y) { return ui::Point{x * 2.0f, y * 2.0f}; };
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ä", sizeof text.text.text);

  for (const SDL_Event& e :
       {keyEvent(SDL_KEYDOWN, SDLK_p), keyEvent(SDL_KEYDOWN, SDLK_p, KMOD_NONE, 1), text,
        keyEvent(SDL_KEYUP, SDLK_p), keyEvent(SDL_KEYUP, SDLK_F8),
        mouse(SDL_MOUSEBUTTONDOWN, 250, 200, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEMOTION, 250, 200),
        mouse(SDL_MOUSEBUTTONDOWN, 250, 200), mouse(SDL_MOUSEBUTTONUP, 250, 200)})
    EXPECT_EQ(deliverEvent(e, app, map), EventResult::Handled);

  EXPECT_EQ(screen.log, (std::vector<std::string>{"down 80", "repeat 80", "press ä", "up 80",
                                                  "spot", "click spot"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(deliverEvent(quit, app, map), EventResult::Quit);
  EXPECT_EQ(screen.log.back(), "closing") << "the screens hear of it before the program ends";
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_EQ(deliverEvent(exposed, app, map), EventResult::Redraw);
}

TEST_F(EventDelivery, TheWindowLosingTheKeyboardReachesTheScreens) {
  auto& screen = show<InputRecorder>(256, 192, [](TestScreen&) {});
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  // Focus loss and exposure share one event type, so this field decides between telling the
  // screens and asking for a redraw.
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  PointerMap map = [](int x, int y) { return ui::Point{float(x), float(y)}; };
  EXPECT_EQ(deliverEvent(lost, app, map), EventResult::Handled);
  EXPECT_EQ(screen.log, std::vector<std::string>{"focus lost"});
}

}  // namespace
}  // namespace skarrow::platform::testing
