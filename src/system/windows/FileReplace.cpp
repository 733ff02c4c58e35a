// Records written and read the Windows way: a new temporary, WriteFile, FlushFileBuffers, then
// MoveFileExW over the old file with write-through. Paths go to Windows as wide strings.
#include <algorithm>

#include "system/FlushWatch.h"
#include "system/System.h"
#include "system/TemporaryNames.h"
#include "system/Utf8Path.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace skarrow {
namespace {

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The bytes on the disk before the temporary takes the file's place.
bool flush(HANDLE handle, const std::filesystem::path& temporary) {
  if (!FlushFileBuffers(handle)) return false;
  reportFlush(temporary);
  return true;
}

// A new temporary beside the file, never one that already stands there (CREATE_NEW).
HANDLE createTemporary(const std::filesystem::path& folder, const std::string& fileName,
                       std::filesystem::path& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder / pathFromUtf8(temporaryNameFor(fileName));
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// What can never be replaced, held or not: a read-only file, or a folder of that name.
bool neverReplaced(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

// Virus scanners and indexers open a new file for a moment, cloud-sync clients (OneDrive holds
// the Desktop and Documents) for longer: a replace that meets one is tried again, waiting a little
// longer each time, for about two seconds in all before the write counts as failed. A read-only
// file (or a folder in the file's place) gives the same answer as a held one but will never let
// go: no waiting for it.
constexpr DWORD kFirstWaitMs = 10, kLongestWaitMs = 400, kAllWaitsMs = 2000;

bool replaceWith(const std::filesystem::path& temporary, const std::filesystem::path& file) {
  DWORD waited = 0, wait = kFirstWaitMs;
  for (;;) {
    if (MoveFileExW(temporary.c_str(), file.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION &&
        error != ERROR_LOCK_VIOLATION)
      return false;
    if (waited >= kAllWaitsMs || (error == ERROR_ACCESS_DENIED && neverReplaced(file)))
      return false;
    wait = std::min({wait, kLongestWaitMs, kAllWaitsMs - waited});
    Sleep(wait);
    waited += wait;
    wait *= 2;
  }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  if (!file.has_filename()) return false;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::filesystem::path temporary;
  HANDLE handle = createTemporary(folder, utf8Of(file.filename()), temporary);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool ok = writeAll(handle, bytes) && flush(handle, temporary);
  ok = CloseHandle(handle) && ok;
  ok = ok && replaceWith(temporary, file);
  if (!ok) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t largest) {
  // Shared with writers and deleters, as the game's records are also replaced while read.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> content;
  // Only a file on a disk: a folder cannot be opened this way, and a pipe or a device could hang.
  if (GetFileType(handle) == FILE_TYPE_DISK) {
    std::string bytes;
    char buffer[4096];
    bool ok = true;
    while (bytes.size() <= largest) {
      DWORD got = 0;
      if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) ok = false;
      if (!ok || got == 0) break;
      bytes.append(buffer, got);
    }
    if (ok && bytes.size() <= largest) content = std::move(bytes);
  }
  CloseHandle(handle);
  return content;
}

}  // namespace skarrow
