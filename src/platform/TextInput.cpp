#include "platform/TextInput.h"

#include <SDL_keyboard.h>

namespace skarrow::platform {

void TextInput::follow(bool wanted) {
  if (on_ == wanted) return;
  on_ = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace skarrow::platform
