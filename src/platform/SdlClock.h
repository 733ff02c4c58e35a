#pragma once
#include <SDL_timer.h>

#include "ui/Clock.h"

namespace skarrow::platform {

// Wall time in milliseconds since SDL started.
class SdlClock : public ui::Clock {
 public:
  int64_t nowMs() const override { return static_cast<int64_t>(SDL_GetTicks64()); }
};

}  // namespace skarrow::platform
