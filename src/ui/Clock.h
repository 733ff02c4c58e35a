#pragma once
#include <cstdint>

namespace skarrow::ui {

// Milliseconds since some fixed start. The real program counts wall time; tests move a virtual
// clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t nowMs() const = 0;
  // The same with the fraction of a millisecond, where the clock has it (frames between ticks).
  virtual double nowMsFine() const { return static_cast<double>(nowMs()); }
};

class VirtualClock : public Clock {
 public:
  int64_t nowMs() const override { return now_; }
  void set(int64_t t) { now_ = t; }

 private:
  int64_t now_ = 0;
};

}  // namespace skarrow::ui
