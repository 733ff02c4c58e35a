#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/KeyMap.h"

namespace skarrow::platform {
namespace {

TEST(KeyMap, SdlKeysBecomeTheGamesVirtualKeyCodes) {
  const std::pair<SDL_Keycode, int> table[] = {
      {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27},
      {SDLK_SPACE, 32},
      {SDLK_BACKSPACE, 8},
      {SDLK_LEFT, 37},
      {SDLK_UP, 38},
      {SDLK_RIGHT, 39},
      {SDLK_DOWN, 40},
      {SDLK_a, 65},
      {SDLK_p, 80},
      {SDLK_z, 90},
      {SDLK_0, 48},
      {SDLK_9, 57},
      {SDLK_F1, 112},
      {SDLK_F7, 118},
      // Keys the game does not use.
      {SDLK_F8, 0},
      {SDLK_TAB, 0},
      {SDLK_LSHIFT, 0},
      {SDLK_KP_1, 0},
      {SDLK_DELETE, 0},
      {'A', 0},
  };
  for (auto [key, code] : table) EXPECT_EQ(virtualKey(key), code) << SDL_GetKeyName(key);
}

}  // namespace
}  // namespace skarrow::platform
