#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace skarrow {

// The game's one random source: uniform single-precision draws from [0, 1). Seeded once from the
// clock by the main menu; tests seed it or line up the exact draws they need.
class Random {
 public:
  void seed(uint32_t value) { engine_.seed(value); }
  // Inline: a busy tick draws about a thousand times.
  float next() {
    if (!scripted_.empty()) [[unlikely]]
      return nextScripted();
    // 24 random bits give every float in [0, 1) on an even grid and never 1.0 itself.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }
  // The next draws will be exactly these values, then the generator again.
  void script(std::initializer_list<float> draws) { scripted_.insert(scripted_.end(), draws); }

 private:
  float nextScripted();
  std::mt19937 engine_{12345};
  std::deque<float> scripted_;
};

}  // namespace skarrow
