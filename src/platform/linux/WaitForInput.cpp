// Linux's and Windows': a program with a window of its own sleeps until input or a pad's read is
// due.
#include "platform/linux/WaitForInput.h"

#include <SDL_timer.h>

#include "platform/Gamepads.h"

namespace skarrow::platform {

bool waitForInput(SDL_Event& event, int timeoutMs, Gamepads& pads) {
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      const Uint64 now = SDL_GetTicks64();
      wait = now >= until ? 0 : static_cast<int>(until - now);
    }
    const int limit = pads.waitLimitMs();
    const bool forPads = limit >= 0 && (wait < 0 || wait > limit);
    if (forPads) wait = limit;
    const bool got =
        wait < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, wait) != 0;
    // The pads' waker says they have input: only a change is worth a pass.
    if (got && !pads.isWake(event)) return true;
    if (!got && !forPads) return false;
    if (pads.update()) return false;
  }
}

}  // namespace skarrow::platform
