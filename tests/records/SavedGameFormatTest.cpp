#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "records/SavedGame.h"
#include "support/LargeFile.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

// Level 2, section 3, score 12345, money 1500, 17 kills, energy 88, a new game's weapon, no zaps.
constexpr SavedGame kExample{2, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0};

// The line a game's values would give with the right check value, for files that differ from a
// good one only in the values themselves.
std::string lineWithCheck(const std::vector<std::int64_t>& numbers) {
  static constexpr std::int64_t kWeights[] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
  std::uint32_t check = 0;
  std::string line;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    check += static_cast<std::uint32_t>(numbers[i] * kWeights[i]);
    line += std::to_string(numbers[i]) + ",";
  }
  return line + std::to_string(static_cast<std::int32_t>(check)) + "\r\n";
}

TEST(SavedGameFormatTest, OneLineOfThirteenNumbersWhoseCheckOldFilesStillPass) {
  // The weights are part of the file format: saved games from earlier builds must stay readable.
  EXPECT_EQ(formatSavedGame(kExample), "3,2,3,12345,1500,17,88,3,3,160,2500,0,254912\r\n");
  EXPECT_EQ(savedGameFile("/x/Data", 3), fs::path("/x/Data/SavedGame3"));
}

TEST(SavedGameFormatTest, EveryGameTheShopCanSaveReadsBackExactly) {
  constexpr auto kMaxScore = std::numeric_limits<std::int32_t>::max();
  const SavedGame games[] = {
      kExample,
      SavedGame{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // Every field at its largest: the check value leaves 32 bits and wraps on both sides.
      SavedGame{9, 9, kMaxScore, 32767, 32767, 100, 99, 99, 999, 2500, 99},
  };
  for (const SavedGame& game : games) {
    const SavedGameRead read = parseSavedGame(formatSavedGame(game));
    EXPECT_EQ(read.state, SavedGameFileState::Ok) << formatSavedGame(game);
    EXPECT_EQ(read.game, game);
  }
  EXPECT_LT(computeSavedGameCheck(games[2]), 0);  // wrapped
}

TEST(SavedGameFormatTest, AnyOneNumberChangedByHandIsDamage) {
  std::string good = formatSavedGame(kExample);
  good.resize(good.size() - 2);  // without CR LF
  std::vector<std::string> fields(1);
  for (const char c : good) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  ASSERT_EQ(fields.size(), 13u);
  for (std::size_t i = 1; i < fields.size(); ++i) {
    for (const int by : {-1, 1}) {
      std::vector<std::string> edited = fields;
      edited[i] = std::to_string(std::stoll(edited[i]) + by);
      std::string line;
      for (const auto& field : edited) line += (line.empty() ? "" : ",") + field;
      EXPECT_EQ(parseSavedGame(line + "\r\n").state, SavedGameFileState::Damaged) << line;
    }
  }
}

TEST(SavedGameFormatTest, AnotherVersionIsToldApartBeforeTheRestIsRead) {
  for (const std::string bytes :
       {"2,2,3,12345,1500,17,88,3,3,160,2500,0,254900\r\n", "2,this is not a saved game at all",
        "4\r\n", "-3,1", "30,", "2"}) {
    EXPECT_EQ(parseSavedGame(bytes).state, SavedGameFileState::WrongVersion) << bytes;
  }
}

TEST(SavedGameFormatTest, AnythingButThirteenWholeNumbersWithinTheGameIsDamage) {
  const std::string good = formatSavedGame(kExample);
  const std::string noLineEnd = good.substr(0, good.size() - 2);
  const std::string cases[] = {
      "",
      "\r\n",
      "garbage\r\n",
      std::string("\0\xff\xfe", 3),
      "3\r\n",
      noLineEnd.substr(0, noLineEnd.size() - 1),           // cut off in the check value
      good.substr(0, 20),                                  // cut off in the middle
      noLineEnd.substr(0, noLineEnd.rfind(',')) + "\r\n",  // twelve numbers
      noLineEnd + ",0\r\n",                                // fourteen
      " " + good,
      "3, 2,3,12345,1500,17,88,3,3,160,2500,0,254912\r\n",
      "3,2,3,12345,1500,17,\"88\",3,3,160,2500,0,254912\r\n",
      "3,2,3,12345,1500,17,#TRUE#,3,3,160,2500,0,254912\r\n",
      "3,2,3,12345,1500,17,88.5,3,3,160,2500,0,254912\r\n",
      "3,2,3,99999999999999999999,1500,17,88,3,3,160,2500,0,254912\r\n",
      // Right check value, but a number too wide for its field or beyond what a game can hold.
      lineWithCheck({3, 2, 3, 12345, 40000, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 3, 3000000000, 1500, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 0, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 10, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 10, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 3, -1, 1500, 17, 88, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 3, 12345, 1500, 17, 101, 3, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 3, 12345, 1500, 17, 88, 100, 3, 160, 2500, 0}),
      lineWithCheck({3, 2, 3, 12345, 1500, 17, 88, 3, 3, 1000, 2500, 0}),
      lineWithCheck({3, 2, 3, 12345, 1500, 17, 88, 3, 3, 160, -1, 0}),
      lineWithCheck({3, 2, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 100}),
  };
  for (const std::string& bytes : cases)
    EXPECT_EQ(parseSavedGame(bytes).state, SavedGameFileState::Damaged) << bytes;
  // The helper itself makes good lines.
  EXPECT_EQ(lineWithCheck({3, 2, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0}), good);
  // Whitespace that carries no field, as an editor leaves it, is no damage.
  for (const std::string& bytes : {noLineEnd, good + "\r\n", noLineEnd + "\n\n"})
    EXPECT_EQ(parseSavedGame(bytes).state, SavedGameFileState::Ok) << bytes;
}

TEST(SavedGameFormatTest, FilesThatCannotBeAGameAreDamageAndStayAsTheyWere) {
  testing::TemporaryFolder folder;
  const fs::path missing = folder / "SavedGame1";
  EXPECT_EQ(readSavedGameFile(missing).state, SavedGameFileState::Damaged);

  const fs::path directory = folder / "SavedGame2";
  fs::create_directory(directory);
  EXPECT_EQ(readSavedGameFile(directory).state, SavedGameFileState::Damaged);

  // A good line followed by 50 MB of zeros: too large to be a saved game, and not read through.
  const fs::path huge = folder / "SavedGame3";
  std::ofstream(huge, std::ios::binary) << formatSavedGame(kExample);
  testing::growFile(huge, 50u * 1024 * 1024);
  EXPECT_EQ(readSavedGameFile(huge).state, SavedGameFileState::Damaged);
  EXPECT_EQ(fs::file_size(huge), 50u * 1024 * 1024);

  const fs::path good = folder / "SavedGame4";
  ASSERT_TRUE(writeSavedGameFile(good, kExample));
  const SavedGameRead read = readSavedGameFile(good);
  EXPECT_EQ(read.state, SavedGameFileState::Ok);
  EXPECT_EQ(read.game, kExample);
  // Nowhere to write: the write says so instead of pretending.
  EXPECT_FALSE(writeSavedGameFile(folder / "no such folder" / "SavedGame5", kExample));
}

}  // namespace
}  // namespace skarrow
