#pragma once
#include <SDL_events.h>

namespace skarrow::platform {

class Gamepads;

// Sleeps in SDL until input comes or `timeoutMs` (-1: no limit) has passed; true with an event.
// The pads may ask to be read more often than that: a wake that only read them and found nothing
// new goes back to sleep at once, with no pass of the loop (Windows reads a pad this way while
// it is plugged in, so the idle menu costs little more than without one); one that found a press
// ends the sleep. So does the pads' waker, only when a read then finds something new.
bool waitForInput(SDL_Event& event, int timeoutMs, Gamepads& pads);

}  // namespace skarrow::platform
