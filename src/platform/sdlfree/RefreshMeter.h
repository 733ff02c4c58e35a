#pragma once
#include <array>
#include <optional>

#include "platform/sdlfree/FramePacing.h"

namespace skarrow::platform {

// The display's refresh rate measured from the loop's passes where they come once a refresh
// (a browser's animation frames, whose rate the browser does not tell): the median of the gaps
// between the last passes, which a hidden tab's long gap or a slow frame does not move.
class RefreshMeter {
 public:
  static constexpr int kGaps = 31;
  static constexpr int kFewestGaps = 9;  // measured once this many gaps are known

  void passAt(double ms);
  // 0 until measured.
  double hz() const;
  // After a move to another display: measured again from there.
  void restart();

 private:
  std::array<double, kGaps> gaps_{};
  int count_ = 0;
  int next_ = 0;
  double last_ = -1;
};

// The pacing of such a loop: frames at every refresh (or a steady whole number of them, as the
// pacer decides by their cost) at the measured rate, once it is known and whenever it changes by
// more than a twentieth. `update` is the loop's sync: a pacer when the one in use should change.
class MeasuredPacing {
 public:
  explicit MeasuredPacing(MotionMode motion) : motion_(motion) {}
  std::optional<FramePacer> update(double nowMs, std::optional<FramePacer> windowChanged);

 private:
  MotionMode motion_;
  RefreshMeter meter_;
  double pacedHz_ = 0;
};

}  // namespace skarrow::platform
