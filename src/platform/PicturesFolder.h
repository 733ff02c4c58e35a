#pragma once
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace skarrow::platform {

// The pictures folder named by the text of a `user-dirs.dirs` file (`XDG_PICTURES_DIR="..."`,
// either `$HOME/...` or an absolute path); empty when the text names none, or names the home
// folder itself, which is how a desktop says the folder is switched off.
std::filesystem::path picturesFolderIn(std::string_view userDirs,
                                       const std::filesystem::path& home);

// The user's pictures folder: on Linux as the desktop names it in
// `$XDG_CONFIG_HOME/user-dirs.dirs` (`~/.config` by default), on Windows its known Pictures
// folder; empty when none is named or it does not exist.
std::filesystem::path userPicturesFolder();

// The file name of a screenshot taken at `local` time: `skarrow-2026-05-01-14-03-22.png`; the
// second and later shots of the same second get `-2`, `-3`, ... before the extension.
std::string screenshotName(const std::tm& local, int count = 1);

}  // namespace skarrow::platform
