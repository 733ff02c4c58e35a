#include <gtest/gtest.h>

#include <fstream>

#include "app/FrmMnu.h"
#include "autoplay/AutoPlayer.h"
#include "records/ReplayFolder.h"
#include "support/FreshFolder.h"
#include "support/TestGame.h"

namespace skarrow {
namespace {

Replay endingWith(std::int32_t score) {
  Replay r;
  r.release = "3.0.1";
  r.playState = "x";
  r.end = ReplayEnd::GameOver;
  r.atEnd.score = score;
  return r;
}

std::int32_t scoreIn(const std::filesystem::path& file) {
  const ReplayRead read = readReplayFile(file);
  return read.state == ReplayFileState::Ok ? read.replay.atEnd.score : -1;
}

struct Folder {
  std::filesystem::path root = testing::makeFreshFolder("skarrow-replays");
  std::filesystem::path replays = root / "Replays";
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

// Six games: the newest is Last1, the first one has gone.
TEST(ReplayKeepingTest, TheLastGamesAreKeptNewestFirst) {
  Folder f;
  for (int game = 1; game <= 6; ++game) ASSERT_TRUE(keepLastGame(f.replays, endingWith(game)));
  for (int n = 1; n <= kLastGamesKept; ++n) EXPECT_EQ(scoreIn(lastGameReplay(f.replays, n)), 7 - n);
  EXPECT_FALSE(std::filesystem::exists(lastGameReplay(f.replays, kLastGamesKept + 1)));
}

// A new second best: the rows from the second on move down with their replays, the tenth's goes;
// a row is watched only with the replay of its own score.
TEST(ReplayKeepingTest, ARowsReplayMovesWithItsRow) {
  Folder f;
  for (int rank = 1; rank <= 10; ++rank)
    ASSERT_TRUE(keepBestRow(f.replays, rank, endingWith(1000 - rank)));
  ASSERT_TRUE(keepBestRow(f.replays, 2, endingWith(5000)));
  const std::int32_t expected[10] = {999, 5000, 998, 997, 996, 995, 994, 993, 992, 991};
  for (int rank = 1; rank <= 10; ++rank)
    EXPECT_EQ(scoreIn(bestRowReplay(f.replays, rank)), expected[rank - 1]) << rank;
  EXPECT_TRUE(replayOfRow(f.replays, 2, 5000));
  EXPECT_FALSE(replayOfRow(f.replays, 2, 998));  // a row whose game was not kept
  EXPECT_FALSE(replayOfRow(f.replays, 11, 0));
}

// Whole games of the real screens: each kept as the last game, and one that reached the list as
// its row's; the best-players file is what it would be without replays.
TEST(ReplayKeepingTest, GamesAreKeptBesideTheRecordsAsTheyEnd) {
  autoplay::AutoPlayer player;
  ASSERT_TRUE(player.playGame(11));
  ASSERT_TRUE(player.lastReplay());
  const auto folder = player.dataFolder() / "Replays";
  const ReplayRead last = readReplayFile(lastGameReplay(folder, 1));
  ASSERT_EQ(last.state, ReplayFileState::Ok);
  EXPECT_EQ(last.replay, *player.lastReplay());
  EXPECT_EQ(scoreIn(bestRowReplay(folder, 1)), player.lastReplay()->atEnd.score);
  EXPECT_FALSE(std::filesystem::exists(player.dataFolder() / "Replays" / "BestPlayers"));
}

// A folder that cannot be written: said once, however many games end, and no record changes.
TEST(ReplayKeepingTest, AFailedWriteIsSaidOnceAndTouchesNoRecord) {
  testing::TestGame game;
  game.writeSettings("3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  game.advance(5000 + 12651);
  game.writeDataFile("Replays", "a plain file where the folder would be");
  const std::string bestBefore = game.readDataFile("BestPlayers");
  std::vector<std::string> said;
  for (int i = 0; i < 3; ++i) {
    game.script.replays.keep(endingWith(10), 0);
    const FrmMnu& menu = *game.find<FrmMnu>();
    said.push_back(menu.lblMsg->visible ? menu.lblMsg->text() : "");
    game.advance(6000);  // the message line clears
  }
  EXPECT_FALSE(said[0].empty());
  EXPECT_EQ(said[0], game.script.loadText(33010));
  EXPECT_TRUE(said[1].empty());
  EXPECT_TRUE(said[2].empty());
  EXPECT_EQ(game.readDataFile("BestPlayers"), bestBefore);
}

}  // namespace
}  // namespace skarrow
