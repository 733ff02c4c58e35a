#pragma once
#include <cmath>

namespace skarrow {

// √(1 − x²) in single precision, the curve of the figure's speed and recovery and of a Vorlak's
// health and nearness: 1 at x = 0, 0 at |x| = 1. Beyond |x| = 1 it stays 0 rather than becoming
// not-a-number.
inline float rootOfOneMinusSquare(float x) {
  const float rest = 1.0f - x * x;
  return std::sqrt(rest > 0.0f ? rest : 0.0f);
}

}  // namespace skarrow
