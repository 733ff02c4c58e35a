// A folder made read-only by its permission bits (on Windows, folders have access rights instead).
#include <gtest/gtest.h>
#include <unistd.h>

#include "records/DataFolder.h"
#include "support/FolderFixtures.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

using DataFolderChoicePosix = testing::ProgramAndUserFoldersTest;

TEST_F(DataFolderChoicePosix, FallsBackWhenTheProgramFolderIsReadOnly) {
  if (::geteuid() == 0)
    GTEST_SKIP()
        << "root writes into read-only folders; the file-in-the-way case covers the fallback";
  fs::create_directory(program / "Data");
  fs::permissions(program / "Data", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(chooseDataFolders(program, user).records, user / "Data");
}

}  // namespace
}  // namespace skarrow
