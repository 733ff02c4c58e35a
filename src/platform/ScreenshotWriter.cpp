/*
 * Queues pictures and turns them into PNG files on one worker thread. save() adds a shot to
 * waiting_ and wakes run(), which takes the oldest first and passes it to write(). That encodes
 * the picture in memory, then tries the folders in turn. mutex_ guards the queue and both flags,
 * and is released while a shot is encoded and written.
 */
#include "platform/ScreenshotWriter.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>

#include "platform/PicturesFolder.h"
#include "records/AtomicFile.h"

namespace skarrow::platform {
namespace {

// An SDL stream that appends everything written to a string.
size_t SDLCALL appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of objects written, not bytes; a smaller number would mean a failed
  // write.
  return count;
}

// SDL_RWtell is a seek by 0 from the current place: it gets the string's length. A real move fails
// with -1, which SDL_SetError returns.
Sint64 SDLCALL tellOnly(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("a PNG is only appended to");
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

int SDLCALL closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// The file for a shot in `folder`: named after its moment, the first name not yet taken.
std::optional<std::filesystem::path> freeName(const std::filesystem::path& folder,
                                              std::time_t takenAt) {
  std::tm local{};
  if (!localtime_r(&takenAt, &local)) return std::nullopt;
  std::error_code ignored;
  for (int count = 1; count < 1000; ++count) {
    std::filesystem::path file = folder / screenshotName(local, count);
    // An error counts as a free name, so a folder that cannot be examined is left for the write to
    // fail on.
    if (!std::filesystem::exists(file, ignored)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> encodePng(SDL_Surface* picture) {
  if (!picture) return std::nullopt;
  // The desktop has no transparency: three bytes a pixel make a smaller file, sooner.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0));
  SDL_RWops* stream = SDL_AllocRW();
  if (!rgb || !stream) {
    if (stream) SDL_FreeRW(stream);
    return std::nullopt;
  }
  std::string bytes;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->write = appendToString;
  stream->seek = tellOnly;
  stream->close = closeStream;
  // The 1 hands the stream over to be closed through closeStream, so it must not be used or freed
  // after this.
  if (IMG_SavePNG_RW(rgb.get(), stream, 1) != 0 || bytes.empty()) return std::nullopt;
  return bytes;
}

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
    // The shot being written has already left the queue, so up to nine pictures can be held: eight
    // waiting and one in work.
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
    // Set before the lock is released: otherwise waitUntilDone() could see an empty queue and
    // return while this shot is still unwritten.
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
      std::fprintf(stderr, "Skarrow: screenshot saved as %s\n", file->c_str());
      // busy_ is still true here, so waitUntilDone() also waits for this call; calling it from
      // within onSaved_ would never return.
      if (onSaved_) onSaved_(*file);
      return;
    }
  }
  std::fprintf(stderr, "Skarrow: the screenshot could not be saved\n");
}

}  // namespace skarrow::platform
