#include "golden/GoldenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace skarrow::golden {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> goldenFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SKARROW_GOLDEN_DIR))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // The order in which a directory is listed is not specified; sorting keeps the order of the
  // tests the same everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

class GoldenGameTest : public ::testing::TestWithParam<fs::path> {};

// The recorded keys, played again, lead to exactly the recorded states. A difference means a
// rule changed: by mistake, or on purpose (then re-record, see README).
TEST_P(GoldenGameTest, ReplaysToEveryRecordedState) {
  std::ifstream in(GetParam(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto recorded = parseGolden(text.str(), &error);
  ASSERT_TRUE(recorded) << error;
  // Without checkpoints there would be nothing to compare, and the replay would seem to succeed.
  ASSERT_FALSE(recorded->checks.empty());
  const auto now = replayGolden(*recorded);
  ASSERT_FALSE(now.empty()) << "the recorded keys cannot be played";
  // The first difference is the one that tells; the later ones follow from it.
  EXPECT_EQ(firstDifference(recorded->checks, now), "");
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenGameTest, ::testing::ValuesIn(goldenFiles()),
                         [](const auto& info) {
                           std::string name = info.param.stem().string();
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the hyphens of the file names are replaced.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(GoldenFormatTest, NamesTheFirstCheckpointAndFieldThatDiffer) {
  const std::map<std::int64_t, std::string> recorded = {
      {100, "frmGam level 1 score 250 energy 0x1.9p+6"},
      {200, "frmGam level 1 score 500 energy 0x1.9p+6"},
      {300, "frmShp level 2 score 900 energy 0x1.9p+6"}};
  EXPECT_EQ(firstDifference(recorded, recorded), "");
  auto now = recorded;
  now[200] = "frmGam level 1 score 500 energy 0x1.8p+6";
  now[300] = "frmOvr level 1 score 500 energy 0x0p+0";
  EXPECT_EQ(firstDifference(recorded, now),
            "step 200, energy (0x1.9p+6 -> 0x1.8p+6)\n"
            "  recorded: frmGam level 1 score 500 energy 0x1.9p+6\n"
            "  now:      frmGam level 1 score 500 energy 0x1.8p+6");
  now = recorded;
  now[100] = "frmMnu level 1 score 250 energy 0x1.9p+6";
  EXPECT_TRUE(firstDifference(recorded, now).starts_with("step 100, screen (frmGam -> frmMnu)"));
  now = recorded;
  now[300] += " sounds Effect/Shot";
  EXPECT_TRUE(
      firstDifference(recorded, now).starts_with("step 300, the field nothing is now sounds\n"));
  now = recorded;
  now.erase(300);
  EXPECT_EQ(firstDifference(recorded, now), "step 300: no state now");
}

TEST(GoldenFormatTest, ReadsWhatItWritesAndTellsWhatItCannotRead) {
  const std::string text =
      "# a note\nseed 7\nsteps 300\ninput 0 down 112\ninput 0 up 112\ninput 12 type Ann\n"
      "check 100 frmGam level 1\ncheck 300 frmShp level 2\n";
  // The caller may pass no place for the error text.
  const auto game = parseGolden(text, nullptr);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->seed, 7u);
  EXPECT_EQ(game->steps, 300);
  ASSERT_EQ(game->inputs.size(), 3u);
  EXPECT_EQ(game->inputs[2].event, "type Ann");
  EXPECT_EQ(game->checks.at(300), "frmShp level 2");
  // The text must come back unchanged, which includes the note in its first line and the order of
  // the inputs.
  EXPECT_EQ(formatGolden(*game), text);
  // In turn: the steps are missing, the seed is no number, an input lacks its step, and a line
  // begins with an unknown word.
  for (const std::string bad :
       {"seed 7\n", "seed x\nsteps 10\n", "steps 10\ninput down 1\n", "steps 10\nwhat 1\n"}) {
    std::string error;
    EXPECT_FALSE(parseGolden(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace skarrow::golden
