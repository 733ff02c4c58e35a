/*
 * Pins the translation of SDL keys to the game's key numbers, first from bare key codes and then
 * from key events, where the modifiers count too. A result of 0 means that the key has no number.
 */
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/KeyMap.h"

namespace skarrow::platform {
namespace {

TEST(KeyMap, SdlKeysBecomeTheGamesVirtualKeyCodes) {
  // SDL names letter keys by their lower-case codes, so the capital 'A' is expected to give 0, not
  // 65.
  const std::pair<SDL_Keycode, int> table[] = {
      {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27},
      {SDLK_SPACE, 32},
      {SDLK_BACKSPACE, 8},
      {SDLK_TAB, 9},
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
      {SDLK_LSHIFT, 0},
      {SDLK_KP_1, 0},
      {SDLK_DELETE, 0},
      {'A', 0},
  };
  for (auto [key, code] : table) EXPECT_EQ(virtualKey(key), code) << SDL_GetKeyName(key);
}

TEST(KeyMap, ShiftTurnsTabBackAndLeavesOtherKeys) {
  auto withMod = [](SDL_Keycode sym, Uint16 mod) {
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    return virtualKey(key);
  };
  EXPECT_EQ(withMod(SDLK_TAB, KMOD_NONE), 9);
  EXPECT_EQ(withMod(SDLK_TAB, KMOD_LSHIFT), 0x109);
  // Shift adds 0x100 to Tab's 9, and Num Lock held with it must not hide the Shift.
  EXPECT_EQ(withMod(SDLK_TAB, KMOD_RSHIFT | KMOD_NUM), 0x109);
  EXPECT_EQ(withMod(SDLK_a, KMOD_LSHIFT), 65);
  EXPECT_EQ(withMod(SDLK_SPACE, KMOD_SHIFT), 32);
}

}  // namespace
}  // namespace skarrow::platform
