#pragma once
#include <SDL_stdinc.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace skarrow::platform {

// Wakes the event loop the moment a pad has input. SDL, once a joystick is plugged in, would
// otherwise look at it a thousand times a second even on an idle menu; instead the loop sleeps
// as it does without a pad, and a thread of its own watches the pads' device files (each reader
// of a device gets every event) and posts an SDL event, which ends the loop's wait at once.
class PadWaker {
 public:
  PadWaker();
  ~PadWaker();
  PadWaker(const PadWaker&) = delete;
  PadWaker& operator=(const PadWaker&) = delete;

  // The device files to watch; the thread opens them itself.
  void watch(std::vector<std::string> paths);
  // The event type it posts (an SDL user event); 0 when it could not start.
  Uint32 eventType() const { return eventType_; }
  // Ends the loop's wait from any thread.
  void wake() const;

 private:
  void run();

  Uint32 eventType_ = 0;
  int pipe_[2] = {-1, -1};  // tells the thread of new paths, and to stop
  std::mutex mutex_;
  std::vector<std::string> paths_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace skarrow::platform
