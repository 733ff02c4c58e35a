#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/EventLoop.h"
#include "ui/KeyCodes.h"

namespace skarrow::platform::testing {
namespace {

class DesktopKeysRouting : public RenderTest {
 protected:
  void SetUp() override { screen = &show<InputRecorder>(256, 192, nullptr); }

  // Sends the events in order and collects the actions; each event must come back Handled,
  // whichever side took it.
  void route(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events)
      EXPECT_EQ(routeEvent(e, keys, app, map, [&](DesktopAction a) { actions.push_back(a); }),
                EventResult::Handled);
  }

  InputRecorder* screen = nullptr;
  // Carries the held keys from one event to the next, so a second route call would go on where the
  // first ended.
  DesktopKeys keys;
  std::vector<DesktopAction> actions;
  PointerMap map = [](int x, int y) { return ui::Point{float(x), float(y)}; };
};

TEST_F(DesktopKeysRouting, AltEnterF11AndF12ActOnceAndNoPartOfThemReachesTheGame) {
  route({keyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT), keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT),
         keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1), keyEvent(SDL_KEYUP, SDLK_LALT),
         keyEvent(SDL_KEYUP, SDLK_RETURN),  // Alt let go first: the release is still taken
         keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT),
         keyEvent(SDL_KEYUP, SDLK_KP_ENTER, KMOD_RALT), keyEvent(SDL_KEYDOWN, SDLK_F11),
         keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), keyEvent(SDL_KEYUP, SDLK_F11),
         keyEvent(SDL_KEYDOWN, SDLK_F12), keyEvent(SDL_KEYUP, SDLK_F12)});
  // Twelve events give four actions: Alt with either Enter and F11 each toggle once, F12 takes the
  // screenshot, and the two repeats add nothing.
  EXPECT_EQ(actions, (std::vector{DesktopAction::ToggleFullScreen, DesktopAction::ToggleFullScreen,
                                  DesktopAction::ToggleFullScreen, DesktopAction::Screenshot}));
  // The message is built only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(screen->log.empty()) << screen->log.front();
}

TEST_F(DesktopKeysRouting, EnterWithoutAltAndAKeyTheGameHoldsStayTheGames) {
  route({keyEvent(SDL_KEYDOWN, SDLK_RETURN), keyEvent(SDL_KEYUP, SDLK_RETURN),
         // Enter held by the game, then Alt: its repeats and release still go to the game.
         keyEvent(SDL_KEYDOWN, SDLK_RETURN), keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1),
         keyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT)});
  const int enter = ui::keys::kEnter;
  const std::string down = "down " + std::to_string(enter), up = "up " + std::to_string(enter);
  const std::string repeat = "repeat " + std::to_string(enter);
  EXPECT_EQ(screen->log, (std::vector<std::string>{down, up, down, repeat, up}));
  EXPECT_TRUE(actions.empty());
}

TEST_F(DesktopKeysRouting, AReleaseThatNeverCameGivesTheKeyBackToTheGame) {
  // Alt+Enter switched the window and the window lost the keyboard before Enter came up.
  route({keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), keyEvent(SDL_KEYDOWN, SDLK_RETURN),
         keyEvent(SDL_KEYUP, SDLK_RETURN)});
  const std::string enter = std::to_string(ui::keys::kEnter);
  // The second Enter is a fresh press, not a repeat, which shows that the earlier release was
  // lost.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"down " + enter, "up " + enter}));
  EXPECT_EQ(actions, std::vector{DesktopAction::ToggleFullScreen});
}

}  // namespace
}  // namespace skarrow::platform::testing
