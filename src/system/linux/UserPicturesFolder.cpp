// The desktop's pictures folder, as freedesktop.org's user folders name it.
#include <cstdlib>
#include <optional>
#include <system_error>

#include "system/System.h"
#include "system/UserDirs.h"

namespace skarrow {
namespace {

std::filesystem::path environmentFolder(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path userPicturesFolder() {
  const std::filesystem::path home = environmentFolder("HOME");
  std::filesystem::path config = environmentFolder("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home / ".config";
  if (config.empty()) return {};
  std::optional<std::string> text = readWholeFile(config / "user-dirs.dirs");
  if (!text) return {};
  std::filesystem::path folder = picturesFolderIn(*text, home);
  std::error_code ignored;
  return !folder.empty() && std::filesystem::is_directory(folder, ignored)
             ? folder
             : std::filesystem::path();
}

}  // namespace skarrow
