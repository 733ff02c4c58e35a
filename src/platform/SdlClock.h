#pragma once
#include <SDL_timer.h>

#include <cmath>

#include "ui/Clock.h"

namespace skarrow::platform {

// Wall time in milliseconds since the clock was made, from the system's finest counter.
class SdlClock : public ui::Clock {
 public:
  int64_t nowMs() const override { return static_cast<int64_t>(std::floor(nowMsFine())); }
  double nowMsFine() const override {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 / frequency_;
  }

 private:
  Uint64 start_ = SDL_GetPerformanceCounter();
  double frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
};

}  // namespace skarrow::platform
