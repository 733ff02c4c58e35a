/*
 * Translates SDL key codes into the game's own. One overload maps the bare key by ranges and a
 * switch; the other calls it and then applies Shift, which changes only Tab.
 */
#include "platform/KeyMap.h"

#include "ui/KeyCodes.h"

namespace skarrow::platform {

int virtualKey(SDL_Keycode key) {
  namespace k = ui::keys;
  // SDL's letter codes run without gaps from SDLK_a, so SDLK_c gives kA + 2, or 67.
  if (key >= SDLK_a && key <= SDLK_z) return k::kA + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F7) return k::functionKey(1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return k::kEnter;
    case SDLK_ESCAPE:
      return k::kEscape;
    case SDLK_SPACE:
      return k::kSpace;
    case SDLK_BACKSPACE:
      return k::kBackspace;
    case SDLK_TAB:
      return k::kTab;
    case SDLK_LEFT:
      return k::kLeft;
    case SDLK_UP:
      return k::kUp;
    case SDLK_RIGHT:
      return k::kRight;
    case SDLK_DOWN:
      return k::kDown;
    default:
      return 0;
  }
}

int virtualKey(const SDL_Keysym& key) {
  const int code = virtualKey(key.sym);
  return code == ui::keys::kTab && (key.mod & KMOD_SHIFT) ? ui::keys::kBackTab : code;
}

}  // namespace skarrow::platform
