#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace skarrow {

// The share of a shot's strength that carries over `gap` pixels with this range and efficiency:
// 1 at the muzzle, 0 at the end of the range. A better efficiency keeps the curve high for longer
// (at 3 a shot is nearly spent after a few pixels, at 99 it carries almost to the end). The fire
// power bar of the panel draws the same curve.
inline double shotFalloff(double gap, double range, int efficiency) {
  double share = std::clamp(efficiency, 0, 100) / 100.0;
  double e = std::sqrt(1 - share * share);
  double reach = gap <= 0 ? 0 : gap / range;
  return std::sqrt(1 - std::pow(reach, 1 / e - 1));
}

// The compass angle of a shot in degrees, 0 north and growing clockwise, from the offset of the
// target (x to the right, y downwards).
inline float shotAngleOf(float ex, float ey) {
  constexpr double kDegreesPerRadian = 57.29578;
  if (ex > 0)
    return static_cast<float>(90 + std::atan(static_cast<double>(ey) / ex) * kDegreesPerRadian);
  if (ex < 0)
    return static_cast<float>(270 + std::atan(static_cast<double>(ey) / ex) * kDegreesPerRadian);
  return ey <= 0 ? 0.0f : 180.0f;
}

// The facing (0 north ... 7 north-west) of a shot angle: sectors of 45 degrees around each
// direction, each taking its upper bound (22.5 is still north, just above it north-east).
inline std::int16_t facingForAngle(float angle) {
  static constexpr std::array<float, 8> kUpTo = {22.5f,  67.5f,  112.5f, 157.5f,
                                                 202.5f, 247.5f, 292.5f, 337.5f};
  for (std::size_t k = 0; k < kUpTo.size(); ++k)
    if (angle <= kUpTo[k]) return static_cast<std::int16_t>(k);
  return 0;
}

}  // namespace skarrow
