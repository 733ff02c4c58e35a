#pragma once
#include <filesystem>
#include <string_view>

namespace skarrow {

// The pictures folder named by the text of a `user-dirs.dirs` file (`XDG_PICTURES_DIR="..."`,
// either `$HOME/...` or an absolute path); empty when the text names none, or names the home
// folder itself, which is how a desktop says the folder is switched off.
std::filesystem::path picturesFolderIn(std::string_view userDirs,
                                       const std::filesystem::path& home);

}  // namespace skarrow
