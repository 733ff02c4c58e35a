#pragma once
#include <SDL_keyboard.h>
#include <SDL_keycode.h>

namespace skarrow::platform {

// The game's virtual key code for an SDL key: Enter (also on the keypad) 13, Esc 27, Space 32,
// arrows 37..40, Backspace 8, Tab 9, letters 65..90 in either case, digits 48..57, F1..F7
// 112..118. 0 for every other key, which the game ignores.
int virtualKey(SDL_Keycode key);
// As above, with Tab under Shift as the game's own back-tab code.
int virtualKey(const SDL_Keysym& key);

}  // namespace skarrow::platform
