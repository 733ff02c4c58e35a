#include "script/Random.h"

namespace skarrow {

float Random::next() {
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 24 random bits give every float in [0, 1) on an even grid and never 1.0 itself.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace skarrow
