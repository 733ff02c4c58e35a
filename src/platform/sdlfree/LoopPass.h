#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/sdlfree/FramePacing.h"
#include "ui/App.h"

namespace skarrow::platform {

// What one pass of the event loop works with: the fine clock, the window (it follows the
// screens; `sync` says whether it changed and which pacing it then wants) and the frames
// (`present` draws one, things on their way shown at the moment given or where they stand, and
// gives its processor time in ms).
struct LoopHooks {
  std::function<double()> nowMs;
  std::function<std::optional<FramePacer>()> sync;
  std::function<double(std::optional<double> motionAtMs)> present;
};

// One wake of the event loop, without sleeping: the timers due run, at most one frame is drawn,
// and the pass says how long the loop may sleep. The native loop sleeps for that long or until
// input arrives; a browser calls one pass per animation frame.
//
// A frame between ticks stands for a refresh instant: the timers run up to that instant first,
// the frame is drawn at it, then the timers due after it run; so a frame never shows an instant
// before a tick already fired. Without anything on its way (or in classic motion) a frame is
// drawn when the scene changed.
class LoopPass {
 public:
  explicit LoopPass(FramePacer pacer) : pacer_(pacer) {}

  // Runs one pass; gives the longest sleep before the next (ms; -1: until input arrives).
  int run(ui::App& app, const LoopHooks& hooks);
  // Something outside the App (the window's events) asks for a frame.
  void wantRedraw() { redraw_ = true; }
  const FramePacer& pacer() const { return pacer_; }

 private:
  std::optional<double> frameDue(ui::App& app, double now);
  void drawStill(ui::App& app, const LoopHooks& hooks);
  int waitMs(const ui::App& app, double now) const;

  FramePacer pacer_;
  bool redraw_ = true;
  bool between_ = false;  // the last frame showed things on their way
  uint64_t drawn_ = 0;    // the scene last shown
};

// How long to sleep for input: until `nextDue`, or without limit (-1) when no timer runs.
int waitTimeoutMs(std::optional<int64_t> nextDue, int64_t now);

}  // namespace skarrow::platform
