#pragma once
#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <string>
#include <string_view>

#include "ui/KeyNames.h"

namespace skarrow::platform {

// The game's virtual key code for an SDL key: Enter (also on the keypad) 13, Esc 27, Space 32,
// arrows 37..40, Backspace 8, Tab 9, letters 65..90 in either case, digits 48..57, F1..F7
// 112..118, and for the bindings of play Shift 16 and Ctrl 17 (either side; Alt stays the
// desktop's, for Alt+Enter), Page Up 33, Page Down 34, End 35, Home 36, Insert 45, Delete 46
// and the keypad's digits 96..105. 0 for every other key, which the game ignores.
int virtualKey(SDL_Keycode key);
// As above, with Tab under Shift as the game's own back-tab code.
int virtualKey(const SDL_Keysym& key);
// The SDL key of a virtual key code (the left one of a pair); SDLK_UNKNOWN for none.
SDL_Keycode sdlKeyOf(int key);

// The names SDL gives keys, which the Controls record stores.
class SdlKeyNames : public ui::KeyNames {
 public:
  std::string nameOf(int key) const override;
  int keyNamed(std::string_view name) const override;
};

}  // namespace skarrow::platform
