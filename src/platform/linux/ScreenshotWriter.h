#pragma once
#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/SdlHandles.h"

namespace skarrow::platform {

// Linux's and Windows' (the browser has a single thread).
// Writes screenshots as PNG files on a thread of its own, so that encoding a picture (about a
// tenth of a second) never holds up the game. Each file is named after the moment its picture
// was taken and never replaces an existing file. Shots go to the user's pictures folder, or to
// the fallback folder (the records folder) where there is none or it cannot be written.
class ScreenshotWriter {
 public:
  using FolderLookup = std::function<std::filesystem::path()>;
  // Told on the writer's thread of each file written.
  using Saved = std::function<void(const std::filesystem::path&)>;
  static constexpr size_t kMostWaiting = 8;  // each waiting picture holds 3 MB

  explicit ScreenshotWriter(std::filesystem::path fallbackFolder,
                            FolderLookup picturesFolder = nullptr, Saved onSaved = nullptr);
  // Writes the pictures still waiting, then ends the thread.
  ~ScreenshotWriter();
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  // Hands a picture over; false (the picture dropped) when too many still wait.
  bool save(SurfacePtr picture, std::time_t takenAt);
  // Blocks until every picture handed over so far has been written or has failed.
  void waitUntilDone();

 private:
  struct Shot {
    SurfacePtr picture;
    std::time_t takenAt;
  };
  void run();
  void write(const Shot& shot);

  std::filesystem::path fallback_;
  FolderLookup picturesFolder_;
  Saved onSaved_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Shot> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last, so it starts once everything above is made
};

}  // namespace skarrow::platform
