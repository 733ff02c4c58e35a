#pragma once
#include <cmath>
#include <cstdint>

namespace skarrow {

// Real to whole number as the game does it everywhere: to the nearest integer, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int32_t roundHalfEven(double value) {
  double r = std::nearbyint(value);  // the default rounding mode rounds halves to even
  if (std::fabs(value - std::trunc(value)) == 0.5) {
    double lower = std::floor(value);
    r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  }
  return static_cast<int32_t>(r);
}

}  // namespace skarrow
