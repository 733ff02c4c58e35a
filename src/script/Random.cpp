/*
 * Seeds the generator and hands out scripted draws, which next() requests only while some are
 * queued.
 */
#include "script/Random.h"

namespace skarrow {

void Random::seed(uint32_t value) {
  state_ = 0;
  nextBits();
  state_ += value;
  nextBits();
}

float Random::nextScripted() {
  float v = scripted_.front();
  scripted_.pop_front();
  return v;
}

}  // namespace skarrow
