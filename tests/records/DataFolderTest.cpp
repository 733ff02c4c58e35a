#include "records/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "TemporaryFolder.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

class DataFolderChoice : public ::testing::Test {
 protected:
  testing::TemporaryFolder root;
  fs::path program = root / "game";
  fs::path user = root / "user";
  void SetUp() override { fs::create_directory(program); }
};

TEST_F(DataFolderChoice, KeepsTheRecordsBesideTheProgramWhenItCan) {
  const DataFolders folders = chooseDataFolders(program, user);
  EXPECT_EQ(folders.records, program / "Data");
  EXPECT_EQ(folders.sounds, program / "Data" / "Sound");
  EXPECT_TRUE(folders.recordsWritable);
  EXPECT_TRUE(fs::is_directory(program / "Data"));
  EXPECT_TRUE(fs::is_empty(program / "Data")) << "the write probe is removed";
  EXPECT_FALSE(fs::exists(user));
}

TEST_F(DataFolderChoice, FallsBackToTheUserFolderWhenDataCannotBeMade) {
  std::ofstream(program / "Data") << "a file where the folder should be";
  const DataFolders folders = chooseDataFolders(program, user);
  EXPECT_EQ(folders.records, user / "Data");
  EXPECT_EQ(folders.sounds, program / "Data" / "Sound") << "sounds always come from the installed copy";
  EXPECT_TRUE(folders.recordsWritable);
  EXPECT_TRUE(fs::is_directory(user / "Data"));
}

TEST_F(DataFolderChoice, FallsBackWhenTheProgramFolderIsReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the file-in-the-way case covers the fallback";
  fs::create_directory(program / "Data");
  fs::permissions(program / "Data", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(chooseDataFolders(program, user).records, user / "Data");
}

TEST_F(DataFolderChoice, ReportsWhenNoFolderCanBeWritten) {
  std::ofstream(program / "Data") << "x";
  std::ofstream(user) << "x";
  for (const fs::path& fallback : {user, fs::path{}}) {
    const DataFolders folders = chooseDataFolders(program, fallback);
    EXPECT_FALSE(folders.recordsWritable);
    EXPECT_EQ(folders.records, program / "Data");
  }
}

}  // namespace
}  // namespace skarrow
