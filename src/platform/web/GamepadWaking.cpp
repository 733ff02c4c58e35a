// The browser has neither threads nor device files: nothing could wait on a pad's input. No pad
// counts as watched; the loop reads the pads at every frame. Only virtual pads, moved from
// another thread, wake the loop at once.
#include <SDL.h>

#include "platform/Gamepads.h"

namespace skarrow::platform {

void Gamepads::startWaker() {
  const Uint32 type = SDL_RegisterEvents(1);
  wakeEvent_ = type == static_cast<Uint32>(-1) ? 0 : type;
}

bool Gamepads::watchable(const char*) const { return false; }

// Nothing waits on the pads' devices here: see above.
void Gamepads::watchPads() {}

}  // namespace skarrow::platform
