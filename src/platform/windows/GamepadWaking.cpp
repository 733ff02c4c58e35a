// Windows reads pads through XInput and raw input, and the browser has neither threads nor device
// files: no handle a thread could wait on for a pad's input. No pad counts as watched, so while one
// is plugged in the loop wakes as often as SDL itself would read it (in the browser, every frame).
// Only virtual pads, moved from another thread, wake the loop at once.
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
