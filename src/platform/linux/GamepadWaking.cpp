// On Linux each pad is a device file that a thread can wait on: the PadWaker.
#include <SDL.h>
#include <unistd.h>

#include "platform/Gamepads.h"
#include "platform/linux/PadWaker.h"

namespace skarrow::platform {

void Gamepads::startWaker() {
  waker_ = std::make_shared<PadWaker>();
  wakeEvent_ = waker_->eventType();
}

bool Gamepads::watchable(const char* devicePath) const {
  return waker_ && waker_->eventType() && devicePath && access(devicePath, R_OK) == 0;
}

void Gamepads::watchPads() {
  if (!waker_) return;
  std::vector<std::string> paths;
  for (const Pad& pad : pads_)
    if (const char* path = SDL_GameControllerPath(pad.controller)) paths.emplace_back(path);
  waker_->watch(std::move(paths));
}

}  // namespace skarrow::platform
