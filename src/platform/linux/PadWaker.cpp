#include "platform/PadWaker.h"

#include <SDL_events.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace skarrow::platform {

PadWaker::PadWaker() {
  const Uint32 type = SDL_RegisterEvents(1);
  if (type == static_cast<Uint32>(-1) || pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  eventType_ = type;
  thread_ = std::thread([this] { run(); });
}

PadWaker::~PadWaker() {
  stop_ = true;
  if (pipe_[1] >= 0) (void)!write(pipe_[1], "x", 1);
  if (thread_.joinable()) thread_.join();
  for (int fd : pipe_)
    if (fd >= 0) close(fd);
}

void PadWaker::watch(std::vector<std::string> paths) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paths_ = std::move(paths);
  }
  if (pipe_[1] >= 0) (void)!write(pipe_[1], "x", 1);
}

void PadWaker::wake() const {
  if (!eventType_) return;
  SDL_Event event{};
  event.type = eventType_;
  SDL_PushEvent(&event);
}

void PadWaker::run() {
  std::vector<int> files;
  auto closeAll = [&files] {
    for (int fd : files) close(fd);
    files.clear();
  };
  char buffer[1024];
  bool reopen = true;
  while (!stop_) {
    if (reopen) {
      closeAll();
      std::lock_guard<std::mutex> lock(mutex_);
      for (const std::string& path : paths_) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) files.push_back(fd);
      }
      reopen = false;
    }
    std::vector<pollfd> watched{{pipe_[0], POLLIN, 0}};
    for (int fd : files) watched.push_back({fd, POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) continue;
    if (watched[0].revents) {
      while (read(pipe_[0], buffer, sizeof buffer) > 0) {
      }
      reopen = true;
      continue;
    }
    bool input = false;
    for (size_t i = 1; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      input = true;
      // Our own copy of the device's events only says that something happened; SDL reads its own.
      while (read(watched[i].fd, buffer, sizeof buffer) > 0) {
      }
      if (watched[i].revents & (POLLERR | POLLHUP | POLLNVAL)) reopen = true;  // unplugged
    }
    if (input) wake();
  }
  closeAll();
}

}  // namespace skarrow::platform
