#pragma once
#include <SDL_keycode.h>

namespace skarrow::platform {

// The game's virtual key code for an SDL key: Enter (also on the keypad) 13, Esc 27, Space 32,
// arrows 37..40, Backspace 8, letters 65..90 in either case, digits 48..57, F1..F7 112..118.
// 0 for every other key, which the game ignores.
int virtualKey(SDL_Keycode key);

}  // namespace skarrow::platform
