// Linux's and Windows': the browser has one thread, and hands each shot over as a download.
#include "platform/linux/ScreenshotWriter.h"

#include <cstdio>
#include <system_error>

#include "platform/Screenshot.h"
#include "platform/sdlfree/PicturesFolder.h"
#include "records/AtomicFile.h"
#include "system/System.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

// The file for a shot in `folder`: named after its moment, the first name not yet taken.
std::optional<std::filesystem::path> freeName(const std::filesystem::path& folder,
                                              std::time_t takenAt) {
  const std::optional<std::tm> taken = localTimeOf(takenAt);
  if (!taken) return std::nullopt;
  const std::tm& local = *taken;
  std::error_code ignored;
  for (int count = 1; count < 1000; ++count) {
    std::filesystem::path file = folder / screenshotName(local, count);
    if (!std::filesystem::exists(file, ignored)) return file;
  }
  return std::nullopt;
}

}  // namespace

ScreenshotWriter::ScreenshotWriter(std::filesystem::path fallbackFolder,
                                   FolderLookup picturesFolder, Saved onSaved)
    : fallback_(std::move(fallbackFolder)),
      picturesFolder_(picturesFolder ? std::move(picturesFolder)
                                     : FolderLookup(userPicturesFolder)),
      onSaved_(std::move(onSaved)),
      thread_([this] { run(); }) {}

ScreenshotWriter::~ScreenshotWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool ScreenshotWriter::save(SurfacePtr picture, std::time_t takenAt) {
  {
    std::lock_guard lock(mutex_);
    if (!picture || waiting_.size() >= kMostWaiting) return false;
    waiting_.push_back({std::move(picture), takenAt});
  }
  wake_.notify_one();
  return true;
}

void ScreenshotWriter::waitUntilDone() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void ScreenshotWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and everything is written
    Shot shot = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    write(shot);
    lock.lock();
    busy_ = false;
    done_.notify_all();
  }
}

void ScreenshotWriter::write(const Shot& shot) {
  std::optional<std::string> png = encodePng(shot.picture.get());
  if (!png) {
    std::fprintf(stderr, "Skarrow: the screenshot could not be made: %s\n", SDL_GetError());
    return;
  }
  for (const std::filesystem::path& folder : {picturesFolder_(), fallback_}) {
    if (folder.empty()) continue;
    std::optional<std::filesystem::path> file = freeName(folder, shot.takenAt);
    if (file && writeFileAtomically(*file, *png)) {
      std::fprintf(stderr, "Skarrow: screenshot saved as %s\n", utf8Of(*file).c_str());
      if (onSaved_) onSaved_(*file);
      return;
    }
  }
  std::fprintf(stderr, "Skarrow: the screenshot could not be saved\n");
}

}  // namespace skarrow::platform
