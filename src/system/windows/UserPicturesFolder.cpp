// The user's Pictures folder as Windows knows it (it may have been moved, e.g. to OneDrive).
#include <system_error>

#include "system/System.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// The shell's headers follow windows.h, whose declarations they use.
#include <knownfolders.h>
#include <shlobj.h>

namespace skarrow {

std::filesystem::path userPicturesFolder() {
  PWSTR wide = nullptr;
  std::filesystem::path folder;
  if (SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, &wide) == S_OK)
    folder = wide;
  CoTaskMemFree(wide);
  std::error_code ignored;
  return !folder.empty() && std::filesystem::is_directory(folder, ignored)
             ? folder
             : std::filesystem::path();
}

}  // namespace skarrow
