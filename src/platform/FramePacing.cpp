#include "platform/FramePacing.h"

#include <algorithm>
#include <cmath>

namespace skarrow::platform {

double refreshRateOr60(int reportedHz) {
  return reportedHz > 0 ? reportedHz : FramePacer::kDefaultHz;
}

FramePacer::FramePacer(MotionMode mode, double refreshHz, bool displayWaits)
    : mode_(mode), period_(1000.0 / (refreshHz > 0 ? refreshHz : kDefaultHz)),
      displayWaits_(displayWaits) {}

bool FramePacer::moving(int64_t motionUntilMs, double nowMs) const {
  return mode_ == MotionMode::Smooth && nowMs < static_cast<double>(motionUntilMs);
}

double FramePacer::nextFrameMs(double nowMs) const {
  // Presenting waits for the display's refresh: no grid of its own, only the skipped refreshes.
  if (displayWaits_) return skip_ > 0 ? std::max(next_, nowMs) : nowMs;
  return std::max(next_, std::floor(nowMs / period_) * period_);
}

void FramePacer::drawn(double frameMs, double costMs, double nowMs) {
  cost_ = cost_ == 0 ? costMs : cost_ * 0.9 + costMs * 0.1;
  skip_ = std::max(0, static_cast<int>(std::ceil(cost_ / (period_ * kDrawingShare))) - 1);
  // On the grid of refresh instants, and never for a moment already gone.
  double next = (std::floor(frameMs / period_ + 0.5) + 1 + skip_) * period_;
  if (next <= nowMs) next = (std::floor(nowMs / period_) + 1) * period_;
  next_ = next;
}

}  // namespace skarrow::platform
