#pragma once
#include <SDL_stdinc.h>

#include <string>
#include <utility>
#include <vector>

namespace skarrow::platform {

// Wakes the event loop the moment a pad has new input. XInput gives nothing to wait on, but SDL
// reads Windows' pads through raw input (or HID), and every report a HID game controller sends
// comes to SDL's hidden joystick window on the game's thread as a WM_INPUT message, which ends
// the loop's wait inside SDL. Seen through SDL's message hook, a report that differs from that
// device's last one (or one it cannot read) posts an SDL event (one at a time), which ends the
// wait for the loop too; the loop then reads the pads. So the loop sleeps with a pad plugged in as
// it does without one. A pad whose reports do not come that way (XInput's own, where raw input is
// off or read on a thread of SDL's own (SDL_JOYSTICK_THREAD); a virtual pad) is read on a clock
// instead: every 8 ms (Gamepads::kReadUnwatchedMs) SDL's timer thread posts the same event. The
// loop's own timed wait cannot do that: on Windows SDL waits with SetTimer, which never fires
// sooner than 10 ms (and then on the system's tick), so a press would take up to 16 ms to arrive.
class PadWaker {
 public:
  PadWaker();
  ~PadWaker();
  PadWaker(const PadWaker&) = delete;
  PadWaker& operator=(const PadWaker&) = delete;

  // The event type it posts (an SDL user event); 0 when it could not start.
  Uint32 eventType() const { return eventType_; }
  // Whether the game's thread hears the pads' raw input (the hook is in place).
  bool hearsRawInput() const { return hooked_; }
  // The pads plugged in: those whose reports should come as raw input, and the others. The
  // clock runs while there are others, or fewer devices have been heard sending raw input than
  // there are pads that should (raw input may not come after all: until a pad is heard, the
  // clock reads it). False when the clock is needed and SDL's timer cannot start.
  bool readPads(int rawInputPads, int otherPads);

 private:
  static void SDLCALL onMessage(void* self, void* window, unsigned int message, Uint64 wParam,
                                Sint64 lParam);
  void heard(void* device, const void* report, unsigned size);
  bool tickEvery(int ms);
  bool updateClock();
  static Uint32 SDLCALL onTick(Uint32 interval, void* self);
  void wake() const;

  Uint32 eventType_ = 0;
  bool hooked_ = false;
  int tickMs_ = 0;
  int timer_ = 0;  // SDL's timer id; 0: none
  int rawInputPads_ = 0, otherPads_ = 0;
  std::vector<std::pair<void*, std::string>> lastReports_;  // by raw-input device
};

}  // namespace skarrow::platform
