#include <gtest/gtest.h>

#include "platform/sdlfree/FontFiles.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace skarrow::platform {
namespace {

// "Arial Black" and the stand-ins are looked for where Windows keeps every font: the Fonts folder
// in the Windows folder.
TEST(SystemFontFoldersWindows, AreWindowsOwnFontsFolder) {
  wchar_t windows[MAX_PATH] = {};
  ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
  const std::filesystem::path fonts = std::filesystem::path(windows) / "Fonts";
  const SystemFontFolders folders = systemFontFolders();
  std::error_code error;
  EXPECT_TRUE(std::filesystem::equivalent(folders.namedFaces, fonts, error)) << folders.namedFaces;
  EXPECT_TRUE(std::filesystem::equivalent(folders.standIns, fonts, error)) << folders.standIns;
}

}  // namespace
}  // namespace skarrow::platform
