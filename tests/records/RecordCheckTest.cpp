#include "records/RecordCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "records/BestPlayers.h"
#include "records/ReplayFile.h"
#include "records/SavedGame.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

// A replay as the game writes one; `events` inputs make it as long as a long game's.
std::string aReplay(int events = 3) {
  Replay replay;
  replay.release = "3.0.1";
  replay.end = ReplayEnd::GameOver;
  for (int i = 0; i < events; ++i) {
    ui::InputEvent key;
    key.time = 40 * i;
    key.kind = i % 2 ? ui::InputKind::KeyUp : ui::InputKind::KeyDown;
    key.a = 'a' + i % 26;
    replay.inputs.push_back(key);
  }
  replay.endTime = 40 * events;
  replay.atEnd.score = 12300;
  return formatReplay(replay);
}

// The same replay with its first field, the replays' version, given as `version`.
std::string ofVersion(const std::string& replay, int version) {
  return std::to_string(version) + replay.substr(replay.find(','));
}

// The replay without its last line (the check value).
std::string cutShort(const std::string& replay) {
  return replay.substr(0, replay.rfind("\r\n", replay.size() - 3) + 2);
}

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
                      RecordVerdict::Foreign},
        OfferedRecord{"a best row's replay as the game writes it", "Replays/Best10.replay",
                      aReplay(), RecordVerdict::Good},
        OfferedRecord{"a last game's replay", "Replays/Last5.replay", aReplay(),
                      RecordVerdict::Good},
        OfferedRecord{"a replay of a long game, larger than any other record",
                      "Replays/Best1.replay", aReplay(40000), RecordVerdict::Good},
        OfferedRecord{"a replay of another version", "Replays/Last1.replay",
                      ofVersion(aReplay(), kReplayVersion + 1), RecordVerdict::OtherVersion},
        OfferedRecord{"a replay cut short", "Replays/Last2.replay", cutShort(aReplay()),
                      RecordVerdict::Damaged},
        OfferedRecord{"a replay with a changed byte", "Replays/Best3.replay",
                      [] {
                        std::string changed = aReplay();
                        changed[changed.find("12300")] = '9';
                        return changed;
                      }(),
                      RecordVerdict::Damaged},
        OfferedRecord{"settings under a replay's name", "Replays/Last1.replay",
                      "3,0,1,4,0,#TRUE#,50,25,75\r\n", RecordVerdict::Foreign},
        OfferedRecord{"a replay under a name the game does not keep", "Replays/Last6.replay",
                      aReplay(), RecordVerdict::Foreign},
        OfferedRecord{"a replay beside the records, not in its folder", "Last1.replay", aReplay(),
                      RecordVerdict::Foreign},
        OfferedRecord{"settings reached through the replays' folder", "Replays/../Settings",
                      "3,0,1,4,0,#TRUE#,50,25,75\r\n", RecordVerdict::Foreign}));

// A replay of a long game is far larger than the most the game reads of another record, and the
// check takes it whole.
TEST(RecordCheckOfALongReplay, ReadsMoreThanOtherRecordsHold) {
  const std::string replay = aReplay(40000);
  ASSERT_GT(replay.size(), largestRecordFile("SavedGame1"));
  EXPECT_GE(largestRecordFile("Replays/Best1.replay"), replay.size());
  EXPECT_LE(largestRecordFile("Settings"), 64u * 1024);
}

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
  for (const char* name : {"Settings", "BestPlayers", "SavedGame1", "SavedGame9", "Controls",
                           "Display", "Replays/Last1.replay", "Replays/Last5.replay",
                           "Replays/Best1.replay", "Replays/Best10.replay"})
    EXPECT_TRUE(isRecordName(name)) << name;
  for (const char* name : {"SavedGame0", "SavedGame10", "skarrow.log", "Sound", "settings",
                           "__proto__", "toString", "Settings.bak", ""})
    EXPECT_FALSE(isRecordName(name)) << name;
}

// A replay's name is joined to the records folder as it stands: only the names the game writes
// in its Replays folder pass, never a path leading elsewhere.
TEST(RecordNames, OfReplaysAreTheKeptOnesInTheirFolder) {
  for (const char* name : {"Replays/Last0.replay",
                           "Replays/Last6.replay",
                           "Replays/Best0.replay",
                           "Replays/Best11.replay",
                           "Replays/Last1",
                           "Replays/last1.replay",
                           "replays/Last1.replay",
                           "Last1.replay",
                           "Best1.replay",
                           "Replays",
                           "Replays/",
                           "Replays/../Settings",
                           "Replays/./Last1.replay",
                           "Replays//Last1.replay",
                           "Replays/Replays/Last1.replay",
                           "Replays/Last1.replay/",
                           "/Replays/Last1.replay",
                           "Data/Replays/Last1.replay",
                           "Replays\\Last1.replay",
                           "Replays/Last1.replay.tmp",
                           "Replays/.Last1.replay",
                           "Replays/Last01.replay",
                           "Replays/Settings"})
    EXPECT_FALSE(isRecordName(name)) << name;
}

}  // namespace
}  // namespace skarrow
