// The records written by every earlier release (tests/records/corpus/<release>/, made by
// tools/records/MakeCorpus.cpp) read with today's build as the player left them, and saving them
// again keeps what they held. The corpus tool writes the same player's records for every release,
// so the values below hold for each release's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/KeyMap.h"
#include "records/BestPlayers.h"
#include "records/ControlsRecord.h"
#include "records/DisplayModeFile.h"
#include "records/SavedGame.h"
#include "records/Settings.h"
#include "support/TemporaryFolder.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;
using ui::PadButton;
using ui::PlayAction;

const fs::path kCorpus = fs::path(SKARROW_CORPUS_DIR);

std::vector<std::string> releases() {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kCorpus, error))
    if (entry.is_directory()) found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordsCorpus, HoldsTheFirstReleaseAndEveryKindOfRecordForEachRelease) {
  const std::vector<std::string> found = releases();
  ASSERT_NE(std::find(found.begin(), found.end(), "3.0.1"), found.end()) << kCorpus;
  for (const std::string& release : found)
    for (const char* name :
         {"Settings", "BestPlayers", "SavedGame2", "SavedGame9", "Controls", "Display"})
      EXPECT_TRUE(fs::is_regular_file(kCorpus / release / name)) << release << "/" << name;
}

// Each kind of record is checked in every release's folder; a check reads `folder` and saves
// into `saved`.
void inEveryRelease(void (*check)(const fs::path& folder, const testing::TemporaryFolder& saved)) {
  const std::vector<std::string> found = releases();
  ASSERT_FALSE(found.empty()) << kCorpus;
  for (const std::string& release : found) {
    SCOPED_TRACE("release " + release);
    const testing::TemporaryFolder saved;
    check(kCorpus / release, saved);
  }
}

void checkSettings(const fs::path& folder, const testing::TemporaryFolder& saved) {
  const SettingsRead read = readSettingsFile(folder / "Settings");
  ASSERT_EQ(read.state, SettingsFileState::Ok);
  Settings expected;  // German, scrolling 2, the euro, the player's three volumes
  expected.language = 1;
  expected.scrolling = 2;
  expected.currency = 1;
  expected.volumeMusic = 80;
  expected.volumeEffects = 40;
  expected.volumeVoice = 60;
  EXPECT_EQ(read.settings, expected);
  ASSERT_TRUE(writeSettingsFile(saved / "Settings", read.settings));
  EXPECT_EQ(bytesOf(saved / "Settings"), bytesOf(folder / "Settings"));
}

TEST(RecordsCorpus, SettingsReadAsThePlayerLeftThemAndSaveToTheSameBytes) {
  inEveryRelease(checkSettings);
}

void checkBestPlayers(const fs::path& folder, const testing::TemporaryFolder& saved) {
  const BestPlayersRead read = readBestPlayersFile(folder / "BestPlayers");
  ASSERT_EQ(read.state, BestPlayersFileState::Ok);
  struct Row {
    const char* name;
    int score, kills, levels, year, month, day;
  };
  const Row rows[] = {{"Zoë", 15020, 88, 4, 2027, 1, 3},
                      {"Jürgen", 12345, 67, 3, 2027, 1, 2},
                      {"Anna", 9800, 41, 2, 2026, 12, 28}};
  for (int i = 0; i < 3; ++i) {
    const BestPlayerEntry& got = read.list.rows[i];
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(got.rank, i + 1);
    EXPECT_EQ(got.playerName, rows[i].name);
    EXPECT_EQ(got.score, rows[i].score);
    EXPECT_EQ(got.kills, rows[i].kills);
    EXPECT_EQ(got.levelsCompleted, rows[i].levels);
    EXPECT_EQ(got.year, rows[i].year);
    EXPECT_EQ(got.month, rows[i].month);
    EXPECT_EQ(got.day, rows[i].day);
    EXPECT_EQ(got.version, 3);
  }
  for (int i = 3; i < kBestPlayerRows; ++i) {
    EXPECT_EQ(read.list.rows[i].rank, i + 1);
    EXPECT_EQ(read.list.rows[i].playerName, " ");
    EXPECT_EQ(read.list.rows[i].score, 0);
  }
  ASSERT_TRUE(writeBestPlayersFile(saved / "BestPlayers", read.list));
  EXPECT_EQ(bytesOf(saved / "BestPlayers"), bytesOf(folder / "BestPlayers"));
}

TEST(RecordsCorpus, BestPlayersReadInTheirOrderWithTheirChecksAndSaveToTheSameBytes) {
  inEveryRelease(checkBestPlayers);
}

void checkSavedGames(const fs::path& folder, const testing::TemporaryFolder& saved) {
  struct Place {
    const char* name;
    SavedGame game;
  };
  // level, section, score, money, kills, energy, power, efficiency, range, reloading, zaps
  const Place places[] = {{"SavedGame2", {4, 6, 23456, 321, 54, 73, 3, 2, 40, 900, 2}},
                          {"SavedGame9", {9, 0, 81234, 1500, 310, 100, 9, 7, 120, 400, 5}}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const SavedGameRead read = readSavedGameFile(folder / place.name);
    ASSERT_EQ(read.state, SavedGameFileState::Ok);
    EXPECT_EQ(read.game, place.game);
    ASSERT_TRUE(writeSavedGameFile(saved / place.name, read.game));
    EXPECT_EQ(bytesOf(saved / place.name), bytesOf(folder / place.name));
  }
}

TEST(RecordsCorpus, SavedGamesResumeWhereTheyWereSavedAndSaveToTheSameBytes) {
  inEveryRelease(checkSavedGames);
}

// Controls and Display may gain lines in later releases, so their re-saved files are compared by
// what they read as, not byte for byte.
void checkControls(const fs::path& folder, const testing::TemporaryFolder& saved) {
  const platform::SdlKeyNames names;
  ui::PlayControls expected;
  // W, S, A, D to move; the rest as they come: Space shoots, Enter zaps, P pauses, Space goes on.
  expected.keys = {'W', 'S', 'A', 'D', ui::keys::kSpace, ui::keys::kEnter, 'P', ui::keys::kSpace};
  // The pad's directions, A shoots, Y (North) zaps instead of X, Start pauses, A goes on.
  expected.buttons = {PadButton::Up,    PadButton::Down,  PadButton::Left,  PadButton::Right,
                      PadButton::South, PadButton::North, PadButton::Start, PadButton::South};
  expected.swapAB = true;
  expected.gentleFlashes = true;
  const ui::PlayControls read = readControlsFile(folder / "Controls", names);
  EXPECT_EQ(read.keys, expected.keys);
  EXPECT_EQ(read.buttons, expected.buttons);
  EXPECT_TRUE(read.swapAB);
  EXPECT_TRUE(read.gentleFlashes);
  ASSERT_TRUE(writeControlsFile(saved / "Controls", read, names));
  EXPECT_EQ(readControlsFile(saved / "Controls", names), expected);
}

TEST(RecordsCorpus, ControlsKeepThePlayersKeysButtonsAndLookThroughASave) {
  inEveryRelease(checkControls);
}

void checkDisplay(const fs::path& folder, const testing::TemporaryFolder& saved) {
  EXPECT_EQ(readDisplayModeFile(folder / "Display"), DisplayMode::Window);
  EXPECT_EQ(readMotionModeFile(folder / "Display"), MotionMode::Classic);
  ASSERT_TRUE(writeDisplayModeFile(saved / "Display", readDisplayModeFile(folder / "Display"),
                                   readMotionModeFile(folder / "Display")));
  EXPECT_EQ(readDisplayModeFile(saved / "Display"), DisplayMode::Window);
  EXPECT_EQ(readMotionModeFile(saved / "Display"), MotionMode::Classic);
}

TEST(RecordsCorpus, DisplayKeepsTheWindowAndClassicMotionThroughASave) {
  inEveryRelease(checkDisplay);
}

}  // namespace
}  // namespace skarrow
