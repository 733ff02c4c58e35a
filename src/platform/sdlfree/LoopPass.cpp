#include "platform/sdlfree/LoopPass.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/sdlfree/SceneHash.h"

namespace skarrow::platform {
namespace {

int64_t wholeMs(double ms) { return static_cast<int64_t>(std::floor(ms)); }

}  // namespace

int waitTimeoutMs(std::optional<int64_t> nextDue, int64_t now) {
  if (!nextDue) return -1;
  int64_t wait = *nextDue - now;
  if (wait <= 0) return 0;
  return wait > INT_MAX ? INT_MAX : static_cast<int>(wait);
}

// The refresh instant a frame is owed for, with the timers run up to it: none when no frame is
// due yet or nothing is on its way at that instant.
std::optional<double> LoopPass::frameDue(ui::App& app, double now) {
  if (pacer_.mode() != MotionMode::Smooth) return std::nullopt;
  double frame = pacer_.nextFrameMs(now);
  if (frame > now) return std::nullopt;
  // Never an instant before a tick that has already fired: its frame would show things going back.
  // (The clock's instant of it: a watched replay's time runs at its own pace.)
  frame = std::max(frame, static_cast<double>(app.clockNow()));
  app.advanceTo(wholeMs(frame));
  if (!pacer_.moving(app.motionUntil(), frame)) return std::nullopt;
  return frame;
}

int LoopPass::run(ui::App& app, const LoopHooks& hooks) {
  const double now = hooks.nowMs();
  const std::optional<double> frame = frameDue(app, now);
  if (!frame) app.advanceTo(wholeMs(now));
  if (app.finished()) return 0;
  if (std::optional<FramePacer> wanted = hooks.sync()) {
    redraw_ = true;
    // The renderer or the display may have changed.
    if (wanted->periodMs() != pacer_.periodMs() || wanted->displayWaits() != pacer_.displayWaits())
      pacer_ = *wanted;
  }
  if (frame) {
    app.takeRedraw();
    const double cost = hooks.present(frame);
    const double done = hooks.nowMs();
    pacer_.drawn(*frame, cost, done);
    between_ = true;
    redraw_ = false;
    app.advanceTo(wholeMs(done));  // the timers due while it was drawn
  } else if (!pacer_.moving(app.motionUntil(), now)) {
    // While things are on their way the next frame shows every change; a frame now would
    // show them where they stand and then back on their way.
    drawStill(app, hooks);
  }
  return waitMs(app, hooks.nowMs());
}

void LoopPass::drawStill(ui::App& app, const LoopHooks& hooks) {
  if (app.takeRedraw() || redraw_ || between_) {
    const uint64_t scene = sceneHash(app);
    if (scene != drawn_ || between_) redraw_ = true;
    drawn_ = scene;
  }
  if (!redraw_) return;
  pacer_.drawnStill(hooks.present(std::nullopt));
  redraw_ = false;
  between_ = false;
}

int LoopPass::waitMs(const ui::App& app, double now) const {
  int wait = waitTimeoutMs(app.nextDue(), wholeMs(now));
  if (!pacer_.moving(app.motionUntil(), now)) return wait;
  // Until the next frame, rounded up: waking early would only spin.
  const int untilFrame = static_cast<int>(std::ceil(std::max(0.0, pacer_.nextFrameMs(now) - now)));
  return wait < 0 ? untilFrame : std::min(wait, untilFrame);
}

}  // namespace skarrow::platform
