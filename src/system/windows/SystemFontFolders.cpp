// Windows keeps every font, "Arial Black" among them, in one folder (C:\Windows\Fonts).
#include "system/System.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

namespace skarrow {

SystemFontFolders systemFontFolders() {
  PWSTR wide = nullptr;
  std::filesystem::path folder;
  if (SHGetKnownFolderPath(FOLDERID_Fonts, KF_FLAG_DEFAULT, nullptr, &wide) == S_OK) folder = wide;
  CoTaskMemFree(wide);
  return {folder, folder};
}

}  // namespace skarrow
