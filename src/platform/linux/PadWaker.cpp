#include "platform/linux/PadWaker.h"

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

namespace {

// A device file being watched, with the last report read from it.
struct Watched {
  int fd;
  std::string last;
};

// Reads what is waiting; true when it differs from the last report. A pad on a raw HID device
// repeats its whole state every few milliseconds even when nothing changes: those repeats wake
// nobody. An input device's events carry their time, so each of them counts.
bool readChanged(Watched& file) {
  char buffer[1024];
  std::string now;
  ssize_t got = 0;
  while ((got = read(file.fd, buffer, sizeof buffer)) > 0)
    now.assign(buffer, static_cast<size_t>(got));
  if (now.empty() || now == file.last) return false;
  file.last = std::move(now);
  return true;
}

}  // namespace

void PadWaker::run() {
  std::vector<Watched> files;
  auto closeAll = [&files] {
    for (const Watched& file : files) close(file.fd);
    files.clear();
  };
  char buffer[64];
  bool reopen = true;
  while (!stop_) {
    if (reopen) {
      closeAll();
      std::lock_guard<std::mutex> lock(mutex_);
      for (const std::string& path : paths_) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) files.push_back({fd, {}});
      }
      reopen = false;
    }
    std::vector<pollfd> watched{{pipe_[0], POLLIN, 0}};
    for (const Watched& file : files) watched.push_back({file.fd, POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) continue;
    // The devices first: input that came with a change of the paths still wakes the loop.
    bool input = false;
    for (size_t i = watched.size(); i-- > 1;) {
      if (!watched[i].revents) continue;
      Watched& file = files[i - 1];
      if (watched[i].revents & POLLIN) input = readChanged(file) || input;
      if (watched[i].revents & (POLLERR | POLLHUP | POLLNVAL)) {
        // Unplugged: never opened again by its path, which another device may take next. The
        // pads' owner says which files to watch when it finds the pads changed.
        input = true;
        close(file.fd);
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
    }
    if (input) wake();
    if (watched[0].revents) {
      while (read(pipe_[0], buffer, sizeof buffer) > 0) {
      }
      reopen = true;
    }
  }
  closeAll();
}

}  // namespace skarrow::platform
