#include "platform/sdlfree/FramePacing.h"

#include <algorithm>
#include <cmath>

namespace skarrow::platform {

double refreshRateOr60(int reportedHz) {
  return reportedHz > 0 ? reportedHz : FramePacer::kDefaultHz;
}

FramePacer::FramePacer(MotionMode mode, double refreshHz, bool displayWaits)
    : mode_(mode),
      hz_(refreshHz > 0 ? refreshHz : kDefaultHz),
      period_(1000.0 / hz_),
      displayWaits_(displayWaits) {}

// Refresh instants are counted from 0; a moment within a hair of one counts as that refresh, so
// a tick due exactly at a refresh shares its frame whatever the rounding of the division.
double FramePacer::refreshAt(double count) const { return count * 1000.0 / hz_; }
double FramePacer::refreshesTo(double ms) const { return std::floor(ms * hz_ / 1000.0 + 1e-6); }

bool FramePacer::moving(int64_t motionUntilMs, double nowMs) const {
  return mode_ == MotionMode::Smooth && !atTicksOnly_ && nowMs < static_cast<double>(motionUntilMs);
}

double FramePacer::nextFrameMs(double nowMs) const {
  // Presenting waits for the display's refresh: no grid of its own, only the skipped refreshes
  // and, where a present returns at once after all, about half a refresh between frames.
  if (displayWaits_) return std::max(next_, nowMs);
  return std::max(next_, refreshAt(refreshesTo(nowMs)));
}

void FramePacer::noteCost(double costMs) {
  cost_ = cost_ == 0 ? costMs : cost_ * 0.9 + costMs * 0.1;
  const double share = period_ * kDrawingShare;
  while (cost_ > share * (skip_ + 1)) ++skip_;
  while (skip_ > 0 && cost_ < share * skip_ * kComeBack) --skip_;
  // The most refreshes a frame may stand for and still come at least once a tick.
  const int most = std::max(0, static_cast<int>(std::floor(kTickMs / period_ + 1e-9)) - 1);
  if (skip_ > most) {
    atTicksOnly_ = true;
    skip_ = most;
  } else if (atTicksOnly_ && cost_ < share * (most + 1) * kComeBack) {
    atTicksOnly_ = false;
  }
}

void FramePacer::drawn(double frameMs, double costMs, double nowMs) {
  noteCost(costMs);
  if (displayWaits_) {
    next_ = frameMs + period_ * (skip_ + 0.5);
    return;
  }
  // On the grid of refresh instants, and never for a moment already gone.
  double next = refreshAt(refreshesTo(frameMs + period_ / 2) + 1 + skip_);
  if (next <= nowMs) next = refreshAt(refreshesTo(nowMs) + 1);
  next_ = next;
}

void FramePacer::drawnStill(double costMs) { noteCost(costMs); }

}  // namespace skarrow::platform
