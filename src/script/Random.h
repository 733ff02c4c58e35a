#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace skarrow {

// The game's one random source: uniform single-precision draws from [0, 1). Seeded once from the
// clock by the main menu; tests seed it or line up the exact draws they need.
class Random {
 public:
  void seed(uint32_t value);
  // The generator's whole state: a replay starts from it and draws exactly as the game did.
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }
  // Inline: a busy tick draws about a thousand times.
  float next() {
    if (!scripted_.empty()) [[unlikely]]
      return nextScripted();
    // 24 random bits give every float in [0, 1) on an even grid and never 1.0 itself.
    return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f);
  }
  // The next draws will be exactly these values, then the generator again.
  void script(std::initializer_list<float> draws) { scripted_.insert(scripted_.end(), draws); }

 private:
  float nextScripted();
  // A permuted congruential generator (PCG32): small, fast and statistically sound; a thousand
  // draws a tick cost about a microsecond.
  uint32_t nextBits() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  }
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
  uint64_t state_ = 0x853c49e6748fea9bULL;
  std::deque<float> scripted_;
};

}  // namespace skarrow
