#include "records/RecordCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "records/BestPlayers.h"
#include "records/SavedGame.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

struct OfferedRecord {
  const char* what;
  const char* name;
  std::string content;
  RecordVerdict verdict;
};

class RecordCheck : public ::testing::TestWithParam<OfferedRecord> {
 protected:
  testing::TemporaryFolder folder;
};

TEST_P(RecordCheck, JudgesAsTheGameReadsItsOwn) {
  const OfferedRecord& c = GetParam();
  const auto file = folder / "offered";
  std::ofstream(file, std::ios::binary) << c.content;
  EXPECT_EQ(checkRecordFile(c.name, file), c.verdict) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCheck,
    ::testing::Values(
        OfferedRecord{"settings as the game writes them", "Settings",
                      "3,0,1,4,0,#TRUE#,50,25,75\r\n", RecordVerdict::Good},
        OfferedRecord{"settings of another version", "Settings", "2,5,1,4,0,#TRUE#,50,25,75\r\n",
                      RecordVerdict::OtherVersion},
        OfferedRecord{"settings cut short", "Settings", "3,0,1,4", RecordVerdict::Damaged},
        OfferedRecord{"best players that are text of another kind", "BestPlayers", "hello\r\n",
                      RecordVerdict::Damaged},
        OfferedRecord{"a saved game that is not one", "SavedGame4", "3,2,3\r\n",
                      RecordVerdict::Damaged},
        OfferedRecord{"a saved game of another version", "SavedGame9",
                      "2,1,0,0,0,0,100,1,1,1,1,0,0\r\n", RecordVerdict::OtherVersion},
        OfferedRecord{"the display choice", "Display", "Window\r\n", RecordVerdict::Good},
        OfferedRecord{"the controls, even in part", "Controls", "Up key=W\r\nZap key=?\r\n",
                      RecordVerdict::Good},
        OfferedRecord{"a tenth saving place, which the game has not", "SavedGame10",
                      "3,0,1,4,0,#TRUE#,50,25,75\r\n", RecordVerdict::Foreign},
        OfferedRecord{"a file of another program", "notes.txt", "3,0,1,4,0,#TRUE#,50,25,75\r\n",
                      RecordVerdict::Foreign}));

TEST(RecordCheckOfWhatTheGameWrote, IsGood) {
  testing::TemporaryFolder folder;
  ASSERT_TRUE(writeSavedGameFile(folder / "SavedGame3", SavedGame{}));
  ASSERT_TRUE(writeEmptyBestPlayersFile(folder / "BestPlayers"));
  EXPECT_EQ(checkRecordFile("SavedGame3", folder / "SavedGame3"), RecordVerdict::Good);
  EXPECT_EQ(checkRecordFile("BestPlayers", folder / "BestPlayers"), RecordVerdict::Good);
}

TEST(RecordCheckOfAMissingFile, IsDamaged) {
  testing::TemporaryFolder folder;
  EXPECT_EQ(checkRecordFile("Settings", folder / "nothing"), RecordVerdict::Damaged);
  EXPECT_EQ(checkRecordFile("SavedGame1", folder / "nothing"), RecordVerdict::Damaged);
}

// An imported Data folder's other files (a log, the sounds, notes) are told apart by name alone.
TEST(RecordNames, AreTheGamesOwnAndNothingElse) {
  for (const char* name :
       {"Settings", "BestPlayers", "SavedGame1", "SavedGame9", "Controls", "Display"})
    EXPECT_TRUE(isRecordName(name)) << name;
  for (const char* name : {"SavedGame0", "SavedGame10", "skarrow.log", "Sound", "settings",
                           "__proto__", "toString", "Settings.bak", ""})
    EXPECT_FALSE(isRecordName(name)) << name;
}

}  // namespace
}  // namespace skarrow
