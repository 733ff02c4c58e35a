#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace skarrow::ui {

class App;
class Screen;

// A fixed-interval timer of a screen. Ticks are exact: each is due one interval after the previous
// due time, however late the previous one was handled. Setting the interval of a running timer
// restarts its count; an interval of 0 never fires. A handler may stop, start or re-interval its
// own timer.
class Timer {
 public:
  Timer(App& app, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }

  void setInterval(int ms);
  // A new interval that keeps the count going: the next tick comes the new interval after the
  // last tick (or the start), at once if that moment has passed. For a period that follows a
  // quantity changing every few ticks, where restarting the count would never let it fire. From
  // or to an interval of 0 it is a plain setInterval.
  void retime(int ms);
  // A timer of a closed screen stays stopped: it dies with its screen.
  void setEnabled(bool on);
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }

  std::function<void()> onTick;
  // The screen whose timer this is; none for a timer of no screen.
  Screen* screen() const { return screen_; }

 private:
  friend class App;
  friend class Screen;
  void arm();

  App& app_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  int64_t due_ = 0;
  uint64_t order_ = 0;  // when it was (re)started; breaks ties between timers due together
  Screen* screen_ = nullptr;
};

}  // namespace skarrow::ui
