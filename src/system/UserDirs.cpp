// The desktop's user folders file (freedesktop.org's `user-dirs.dirs`), read the way the
// desktop writes it.
#include "system/UserDirs.h"

#include <algorithm>
#include <optional>
#include <string>

namespace skarrow {
namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";

// The quoted value after the key, with backslash escapes taken literally; nothing when the line
// is not a well-formed quoted value.
std::optional<std::string> quotedValue(std::string_view rest) {
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  std::string value;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') return value;
    if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
    value += rest[i];
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path picturesFolderIn(std::string_view userDirs,
                                       const std::filesystem::path& home) {
  std::filesystem::path found;
  while (!userDirs.empty()) {
    const size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::optional<std::string> value = quotedValue(line.substr(kKey.size()));
    if (!value) continue;
    std::filesystem::path folder;
    if (value->compare(0, kHome.size(), kHome) == 0 &&
        (value->size() == kHome.size() || (*value)[kHome.size()] == '/')) {
      if (home.empty()) continue;
      folder = home / value->substr(std::min(value->size(), kHome.size() + 1));
    } else if (!value->empty() && value->front() == '/') {
      folder = *value;
    } else {
      continue;  // neither form the desktop writes
    }
    found = folder.lexically_normal();
  }
  // `$HOME/` alone means the desktop has no pictures folder.
  if (!found.empty() && !home.empty() &&
      (found == home.lexically_normal() || found == (home / "").lexically_normal()))
    return {};
  return found;
}

}  // namespace skarrow
