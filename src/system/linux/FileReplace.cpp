// Linux's, and the browser's (emscripten's file system is a POSIX one).
// Records written and read the POSIX way: open, write, fsync, rename, fsync the folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "system/FlushWatch.h"
#include "system/System.h"
#include "system/TemporaryNames.h"

namespace skarrow {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The bytes on the disk before the temporary takes the file's place.
bool flush(int fd, const std::string& temporary) {
  if (::fsync(fd) != 0) return false;
  reportFlush(temporary);
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new temporary beside the file. It is made as any new file of the player's (the umask and the
// folder's default permissions apply) and never through a link left in its place (O_EXCL).
int createTemporary(const std::filesystem::path& folder, const std::string& fileName,
                    std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = (folder / temporaryNameFor(fileName)).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A replaced file keeps its permissions; the owner can always read it back.
bool keepPermissionsOf(const std::filesystem::path& file, int fd) {
  struct stat old {};
  if (::stat(file.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;  // a new file
  return ::fchmod(fd, (old.st_mode & 0777) | S_IRUSR) == 0;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  if (!file.has_filename()) return false;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::string temporary;
  const int fd = createTemporary(folder, file.filename().string(), temporary);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && keepPermissionsOf(file, fd) && flush(fd, temporary);
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t largest) {
  // Non-blocking, so that a named pipe in place of the file cannot hang the game.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> content;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string bytes;
    char buffer[4096];
    bool ok = true;
    while (bytes.size() <= largest) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ok = false;
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (ok && bytes.size() <= largest) content = std::move(bytes);
  }
  ::close(fd);
  return content;
}

}  // namespace skarrow
