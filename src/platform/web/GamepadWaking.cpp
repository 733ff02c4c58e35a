// The browser has no threads for a watcher and no device files to watch: the loop runs at every
// display frame anyway and reads the pads then. No pad counts as watched; only virtual pads wake
// the loop through their event.
#include <SDL.h>

#include "platform/Gamepads.h"

namespace skarrow::platform {

void Gamepads::startWaker() {
  const Uint32 type = SDL_RegisterEvents(1);
  wakeEvent_ = type == static_cast<Uint32>(-1) ? 0 : type;
}

bool Gamepads::watchable(const char*) const { return false; }

void Gamepads::watchPads() {}

}  // namespace skarrow::platform
