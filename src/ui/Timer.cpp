#include "ui/Timer.h"

#include <algorithm>

#include "ui/App.h"
#include "ui/Screen.h"

namespace skarrow::ui {

Timer::Timer(App& app, std::string name, int intervalMs, bool enabled)
    : app_(app), name_(std::move(name)), interval_(intervalMs) {
  app_.registerTimer(this);
  setEnabled(enabled);
}

Timer::~Timer() { app_.unregisterTimer(this); }

void Timer::arm() {
  due_ = app_.now() + interval_;
  order_ = ++app_.timerOrder_;
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  if (enabled_) arm();
}

void Timer::retime(int ms) {
  if (ms <= 0 || interval_ <= 0 || !enabled_) {
    setInterval(ms);
    return;
  }
  const int64_t lastTick = due_ - interval_;
  interval_ = ms;
  // Started at 1000 with 500 and retimed to 200 at 1300: 1200 has passed, so it is due at 1300.
  due_ = std::max(lastTick + ms, app_.now());
}

void Timer::setEnabled(bool on) {
  if (on && screen_ && screen_->closed()) return;
  if (on && !enabled_) arm();
  enabled_ = on;
}

}  // namespace skarrow::ui
