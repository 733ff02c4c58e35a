#include "platform/sdlfree/RefreshMeter.h"

#include <algorithm>
#include <cmath>

namespace skarrow::platform {

void RefreshMeter::passAt(double ms) {
  if (last_ >= 0 && ms > last_) {
    gaps_[static_cast<size_t>(next_)] = ms - last_;
    next_ = (next_ + 1) % kGaps;
    count_ = std::min(count_ + 1, kGaps);
  }
  last_ = ms;
}

double RefreshMeter::hz() const {
  if (count_ < kFewestGaps) return 0;
  std::array<double, kGaps> sorted = gaps_;
  auto end = sorted.begin() + count_;
  std::nth_element(sorted.begin(), sorted.begin() + count_ / 2, end);
  const double median = sorted[static_cast<size_t>(count_ / 2)];
  return median > 0 ? 1000.0 / median : 0;
}

void RefreshMeter::restart() {
  count_ = 0;
  next_ = 0;
  last_ = -1;
}

std::optional<FramePacer> MeasuredPacing::update(double nowMs,
                                                 std::optional<FramePacer> windowChanged) {
  if (windowChanged) meter_.restart();
  meter_.passAt(nowMs);
  const double hz = meter_.hz();
  const bool differs = hz > 0 && (pacedHz_ <= 0 || std::abs(hz / pacedHz_ - 1) > 0.05);
  if (differs) pacedHz_ = hz;
  // Another window keeps the rate measured so far until the display's is measured again.
  if (differs || (windowChanged && pacedHz_ > 0))
    return FramePacer(motion_, pacedHz_, /*displayWaits*/ true);
  return windowChanged;
}

}  // namespace skarrow::platform
