#pragma once
#include <cmath>
#include <cstdint>

namespace skarrow {

// Real to whole number as the game does it everywhere: to the nearest integer, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// The game never changes the floating-point rounding mode, whose default does exactly this.
inline int32_t roundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace skarrow
