#include "records/DataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "support/FolderFixtures.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

using DataFolderChoice = testing::ProgramAndUserFoldersTest;

TEST_F(DataFolderChoice, KeepsTheRecordsBesideTheProgramWhenItCan) {
  const DataFolders folders = chooseDataFolders(program, user);
  EXPECT_EQ(folders.records, program / "Data");
  EXPECT_EQ(folders.sounds, program / "Data" / "Sound");
  EXPECT_TRUE(folders.recordsWritable);
  EXPECT_TRUE(fs::is_directory(program / "Data"));
  EXPECT_TRUE(fs::is_empty(program / "Data")) << "the write probe is removed";
  // The user's folder must not even be created when the first choice works.
  EXPECT_FALSE(fs::exists(user));
}

TEST_F(DataFolderChoice, FallsBackToTheUserFolderWhenDataCannotBeMade) {
  std::ofstream(program / "Data") << "a file where the folder should be";
  const DataFolders folders = chooseDataFolders(program, user);
  EXPECT_EQ(folders.records, user / "Data");
  EXPECT_EQ(folders.sounds, program / "Data" / "Sound")
      << "sounds always come from the installed copy";
  EXPECT_EQ(folders.installedRecords, program / "Data")
      << "still read where the user's folder has nothing";
  EXPECT_TRUE(folders.recordsWritable);
  EXPECT_TRUE(fs::is_directory(user / "Data"));
}

// Looking the user's folder up makes it on some systems: a game whose records stay beside it
// must not leave an empty folder in the user's profile at every start.
TEST_F(DataFolderChoice, LooksTheUsersFolderUpOnlyWhenTheRecordsGoThere) {
  int asked = 0;
  const UserFolderLookup lookUp = [&] {
    ++asked;
    return user;
  };
  EXPECT_EQ(chooseDataFolders(program, lookUp).records, program / "Data");
  EXPECT_EQ(asked, 0);
  fs::remove_all(program / "Data");
  std::ofstream(program / "Data") << "a file where the folder should be";
  EXPECT_EQ(chooseDataFolders(program, lookUp).records, user / "Data");
  EXPECT_EQ(asked, 1);
}

TEST_F(DataFolderChoice, ReportsWhenNoFolderCanBeWritten) {
  std::ofstream(program / "Data") << "x";
  std::ofstream(user) << "x";
  // The first fallback is itself a plain file, so no Data can be made below it; the second is an
  // empty path, that is, no user folder at all. Both end with the program's own folder, marked as
  // not writable.
  for (const fs::path& fallback : {user, fs::path{}}) {
    const DataFolders folders = chooseDataFolders(program, fallback);
    EXPECT_FALSE(folders.recordsWritable);
    EXPECT_EQ(folders.records, program / "Data");
  }
}

TEST_F(DataFolderChoice, RemovesWhatWritesCutShortLeftAndNothingElse) {
  const fs::path data = program / "Data";
  fs::create_directory(data);
  for (const char* name : {".Settings.q7Hk2Z", ".BestPlayers.AAAAAA", ".SavedGame9.x1y2z3",
                           "..write-probe.Zz09aB", ".write-probe", "Settings", ".Settings.bak"})
    std::ofstream(data / name) << "x";
  chooseDataFolders(program, user);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(data))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".Settings.bak", "Settings"}));
}

// With the records written to the user's folder, a record the user's folder does not have yet is
// read where it stands beside the program.
TEST_F(DataFolderChoice, ReadsTheInstalledRecordUntilTheUsersFolderHasOne) {
  const DataFolders folders{user / "Data", program / "Data" / "Sound", true, program / "Data"};
  fs::create_directories(folders.records);
  fs::create_directories(folders.installedRecords);
  std::ofstream(folders.installedRecords / "Settings") << "x";
  std::ofstream(folders.installedRecords / "BestPlayers") << "x";
  std::ofstream(folders.records / "BestPlayers") << "x";
  EXPECT_EQ(recordToRead(folders, "Settings"), program / "Data" / "Settings");
  EXPECT_EQ(recordToRead(folders, "BestPlayers"), user / "Data" / "BestPlayers");
  // A record found in neither place gets the installed path, so the caller must still expect a
  // missing file.
  EXPECT_EQ(recordToRead(folders, "SavedGame1"), program / "Data" / "SavedGame1") << "in neither";
  EXPECT_EQ(recordToWrite(folders, "Settings"), user / "Data" / "Settings");

  // An empty installedRecords means there is no second place to look, so the path must come from
  // records.
  const DataFolders beside{program / "Data", program / "Data" / "Sound", true, {}};
  EXPECT_EQ(recordToRead(beside, "Settings"), program / "Data" / "Settings");
}

}  // namespace
}  // namespace skarrow
