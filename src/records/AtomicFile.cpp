#include "records/AtomicFile.h"

#include <system_error>

#include "system/Utf8Path.h"

namespace skarrow {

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
