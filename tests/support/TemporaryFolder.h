#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/FreshFolder.h"
#include "system/Utf8Path.h"

namespace skarrow::testing {

// A fresh folder per test, removed with everything in it afterwards (after
// giving back any write permission a test took away).
class TemporaryFolder {
 public:
  TemporaryFolder() { path_ = makeFreshFolder("skarrow-records"); }
  ~TemporaryFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error))
      if (entry.is_directory(error))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The names of what stands in `folder` (UTF-8), sorted: a write leaves nothing of its own behind.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(utf8Of(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace skarrow::testing
