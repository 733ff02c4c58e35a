#include "records/AtomicFile.h"

#include <random>

#include <system_error>

#include "records/Utf8Path.h"

namespace skarrow {

std::string temporaryNameFor(std::string_view fileName) {
  // One generator per thread: screenshots are written on a thread of their own.
  thread_local std::mt19937 random{std::random_device{}()};
  std::string name = "." + std::string(fileName) + ".";
  for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
    name += kTemporarySuffixLetters[random() % kTemporarySuffixLetters.size()];
  return name;
}

bool isTemporaryOf(std::string_view entryName, std::string_view fileName) {
  if (entryName.size() != fileName.size() + 2 + kTemporarySuffixLength) return false;
  if (!entryName.starts_with('.') || entryName.substr(1, fileName.size()) != fileName ||
      entryName[fileName.size() + 1] != '.')
    return false;
  return entryName.substr(fileName.size() + 2).find_first_not_of(kTemporarySuffixLetters) ==
         std::string_view::npos;
}

int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              std::span<const std::string_view> fileNames) {
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = utf8Of(entry.path().filename());
    bool ours = false;
    for (std::string_view fileName : fileNames) ours = ours || isTemporaryOf(name, fileName);
    // Only plain files: a link or a folder of that name is not something a write left.
    if (ours && entry.is_regular_file(error) && !entry.is_symlink(error) &&
        std::filesystem::remove(entry.path(), error))
      ++removed;
  }
  return removed;
}

}  // namespace skarrow
