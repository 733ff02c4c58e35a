#include "platform/KeyMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace skarrow::platform {
namespace {

TEST(KeyMap, SdlKeysBecomeTheGamesVirtualKeyCodes) {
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
      // Keys only the bindings of play use.
      {SDLK_LSHIFT, 16},
      {SDLK_RCTRL, 17},
      {SDLK_KP_1, 97},
      {SDLK_DELETE, 46},
      // Keys the game does not use.
      {SDLK_F8, 0},
      {SDLK_CAPSLOCK, 0},
      {SDLK_PRINTSCREEN, 0},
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

// The Controls record stores the names SDL gives keys: each key the game knows comes back from
// its name, and a name SDL does not know is no key.
TEST(KeyMap, KeysGoByTheirSdlNamesAndBack) {
  const SdlKeyNames names;
  EXPECT_EQ(names.nameOf(38), "Up");
  EXPECT_EQ(names.nameOf(32), "Space");
  EXPECT_EQ(names.nameOf(65), "A");
  EXPECT_EQ(names.nameOf(99), "Keypad 3");
  for (int key = 1; key < 0x109; ++key) {
    const std::string name = names.nameOf(key);
    if (name.empty()) continue;
    // F8..F12 have names but no code: the game never hears them.
    if (key >= 119 && key <= 123) continue;
    EXPECT_EQ(names.keyNamed(name), key) << name;
  }
  EXPECT_EQ(names.keyNamed("Right Shift"), 16);
  EXPECT_EQ(names.keyNamed("No Such Key"), 0);
  EXPECT_EQ(names.keyNamed(""), 0);
  EXPECT_EQ(names.nameOf(0), "");
}

}  // namespace
}  // namespace skarrow::platform
