// Replacing a record the Windows way: another program holding the file open (a virus scanner, an
// indexer, an editor) and the read-only attribute.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "records/AtomicFile.h"
#include "support/FolderFixtures.h"
#include "system/Utf8Path.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

using testing::namesIn;

// Opens `file` as a scanner does: reading, and letting nobody delete or replace it meanwhile.
HANDLE holdOpen(const fs::path& file) {
  return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

using WindowsReplace = testing::RecordFileTest;

// A scanner lets go within moments; a cloud-sync client may hold the file for a second or more.
TEST_F(WindowsReplace, WaitsForAProgramThatHoldsTheFileOpen) {
  for (int holdMs : {60, 1200}) {
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    HANDLE held = holdOpen(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held, holdMs] {
      std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
      CloseHandle(held);
    });
    EXPECT_TRUE(writeFileAtomically(file, "new")) << "held for " << holdMs << " ms";
    release.join();
    EXPECT_EQ(readWholeFile(file), "new");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"});
  }
}

TEST_F(WindowsReplace, KeepsTheOldFileWhileAnotherProgramNeverLetsGo) {
  ASSERT_TRUE(writeFileAtomically(file, "old"));
  HANDLE held = holdOpen(file);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  CloseHandle(held);
  EXPECT_EQ(readWholeFile(file), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"}) << "no temporary left";
}

TEST_F(WindowsReplace, KeepsAReadOnlyFile) {
  // Wine keeps the read-only attribute as the Unix file's write permission, which root ignores.
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
    GTEST_SKIP() << "under wine a read-only file is replaced as any other (Windows refuses)";
  ASSERT_TRUE(writeFileAtomically(file, "old"));
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(readWholeFile(file), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"});
}

}  // namespace
}  // namespace skarrow
