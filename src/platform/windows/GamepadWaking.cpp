// On Windows every report of a HID game controller reaches the game's thread as raw input: the
// PadWaker hears it there. Pads that send none (XInput's own, where SDL reads no raw input on the
// game's thread; virtual pads), and pads not heard yet, are read on the PadWaker's clock, every
// kReadUnwatchedMs.
#include <SDL.h>

#include "platform/Gamepads.h"
#include "platform/windows/PadWaker.h"

namespace skarrow::platform {
namespace {

// A pad SDL reads through raw input or HID has a HID device's path ("\\?\HID#VID_045E&..."):
// its reports come as raw input. XInput's own pads ("XInput#0") send none.
bool sendsRawInput(const PadWaker& waker, const char* devicePath) {
  return waker.hearsRawInput() && devicePath && SDL_strncasecmp(devicePath, "\\\\?\\HID#", 8) == 0;
}

}  // namespace

void Gamepads::startWaker() {
  waker_ = std::make_shared<PadWaker>();
  wakeEvent_ = waker_->eventType();
}

// Raw input wakes the loop for some pads, the clock for the others.
bool Gamepads::watchable(const char*) const { return waker_ && waker_->eventType(); }

void Gamepads::watchPads() {
  if (!waker_) return;
  int rawInput = 0;
  for (const Pad& pad : pads_)
    if (sendsRawInput(*waker_, SDL_GameControllerPath(pad.controller))) ++rawInput;
  // Without the clock a pad might go unread while the loop sleeps: then every pad is read as one
  // nothing watches, the loop waking every kReadUnwatchedMs.
  if (waker_->readPads(rawInput, static_cast<int>(pads_.size()) - rawInput)) return;
  for (Pad& pad : pads_) pad.watched = false;
}

}  // namespace skarrow::platform
