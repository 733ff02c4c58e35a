#pragma once
#include <cstdint>

#include "records/DisplayModeFile.h"

namespace skarrow::platform {

// When the event loop draws while something moves. Frames fall on a fixed grid of the display's
// refresh instants (a renderer that waits for the display itself needs no grid); a frame that
// costs more than its share of the time makes the loop skip refreshes rather than fall behind,
// and the timers are never held back for a frame. Never fewer frames than ticks: where even one
// frame a tick costs too much, things are drawn at the ticks only, as in classic motion.
class FramePacer {
 public:
  static constexpr double kDefaultHz = 60;
  // Of each refresh period, at most this share is spent drawing; beyond it frames are skipped.
  static constexpr double kDrawingShare = 0.25;
  // A frame rate is given up only once its cost is this far below the share it would need
  // again, so that a cost near a boundary does not make the rate flip.
  static constexpr double kComeBack = 0.8;
  // The rules' tick: frames between ticks come at least this often, or not at all.
  static constexpr double kTickMs = 40;

  FramePacer(MotionMode mode, double refreshHz, bool displayWaits = false);

  MotionMode mode() const { return mode_; }
  double periodMs() const { return period_; }
  bool displayWaits() const { return displayWaits_; }
  // True while frames between ticks are wanted: smooth motion, affordable, and something still
  // on its way.
  bool moving(int64_t motionUntilMs, double nowMs) const;
  // The instant the next frame stands for; until then the loop may sleep.
  double nextFrameMs(double nowMs) const;
  // A frame for `frameMs` was drawn at a cost of `costMs` (the processor time of drawing and
  // presenting it), done at `nowMs`: the next one is due one refresh later, or as many more as
  // the cost asks for, never in the past.
  void drawn(double frameMs, double costMs, double nowMs);
  // A frame of things standing still cost `costMs`: it tells whether frames between ticks are
  // affordable again.
  void drawnStill(double costMs);
  // Refreshes skipped per frame drawn at the current cost (0: every refresh gets a frame).
  int skipped() const { return skip_; }
  // True while frames cost too much to draw more than one a tick: drawn at the ticks only.
  bool atTicksOnly() const { return atTicksOnly_; }

 private:
  double refreshAt(double count) const;
  double refreshesTo(double ms) const;
  void noteCost(double costMs);

  MotionMode mode_;
  double hz_;
  double period_;
  bool displayWaits_;
  double next_ = 0;
  double cost_ = 0;  // a running mean of what a frame costs
  int skip_ = 0;
  bool atTicksOnly_ = false;
};

// The refresh rate to pace to: the display's, or 60 Hz when it is not known.
double refreshRateOr60(int reportedHz);

}  // namespace skarrow::platform
