#include "app/ReplayWatching.h"

#include <gtest/gtest.h>

#include "app/FrmMnu.h"
#include "app/FrmTop.h"
#include "game/FrmGam.h"
#include "records/ReplayFile.h"
#include "shop/FrmShp.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

Replay corpus(const char* name) {
  return readReplayFile(std::string(SKARROW_REPLAY_DIR) + "/" + name).replay;
}

// The player's own game, stopped at the menu, with records of their own.
struct Watcher {
  testing::TestGame game;
  std::string best, settings;
  std::optional<GameState> atWatchedEnd;
  std::int64_t endedAfter = -1;  // clock ms from the start of watching to the watched game's end
  std::int64_t began = 0;

  Watcher() {
    game.writeSettings("3,0,1,2,0,#TRUE#,50,25,75\r\n");
    game.start();
    game.advance(5000 + 12651);
    best = game.readDataFile("BestPlayers");
    settings = game.readDataFile("Settings");
    game.script.game.score = 4242;  // what the player's last game left
  }
  bool watch(const Replay& r) {
    if (!watchReplay(game.script, r)) return false;
    began = game.clock.nowMs();
    auto ended = game.script.replays.watchedEnd;
    game.script.replays.watchedEnd = [this, ended](ReplayEnd how) {
      atWatchedEnd = game.script.game;
      endedAfter = game.clock.nowMs() - began;
      ended(how);
    };
    return true;
  }
  void runFor(std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += 40) game.advance(40);
  }
  void expectRecordsAsBefore() {
    EXPECT_EQ(game.readDataFile("BestPlayers"), best);
    EXPECT_EQ(game.readDataFile("Settings"), settings);
    for (int place = 1; place <= 9; ++place)
      EXPECT_FALSE(game.dataFileExists("SavedGame" + std::to_string(place))) << place;
    EXPECT_EQ(game.script.game.score, 4242);
    EXPECT_EQ(game.script.settings.scrolling, 2);
  }
};

// A game saved in the shop and one that ends in the name entry: watched, each ends as it did,
// and neither saving place, best players nor settings are written; the player's game comes back.
TEST(ReplayWatchingTest, AWatchedGameEndsAsItDidAndLeavesTheRecordsAlone) {
  for (const char* name : {"keys-saved.replay", "level-code.replay", "keys-resumed.replay"}) {
    SCOPED_TRACE(name);
    const Replay r = corpus(name);
    Watcher w;
    ASSERT_TRUE(w.watch(r));
    EXPECT_TRUE(w.game.app.watching());
    w.runFor(r.endTime + 20000);
    ASSERT_TRUE(w.atWatchedEnd);
    EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
    EXPECT_EQ(w.atWatchedEnd->level, r.atEnd.level);
    EXPECT_EQ(w.atWatchedEnd->section, r.atEnd.section);
    EXPECT_EQ(w.atWatchedEnd->kills, r.atEnd.kills);
    EXPECT_EQ(w.endedAfter, r.endTime);  // at x1 the clock and the game go together
    EXPECT_FALSE(w.game.app.watching());
    w.expectRecordsAsBefore();
  }
}

// From the best-players list, F5 plays the last game kept; it ends as it did.
TEST(ReplayWatchingTest, FromTheListTheLastGamePlaysAsItWent) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  ASSERT_TRUE(writeReplayFile(w.game.root / "Data" / "Replays" / "Last1.replay", r) ||
              (std::filesystem::create_directories(w.game.root / "Data" / "Replays") &&
               writeReplayFile(w.game.root / "Data" / "Replays" / "Last1.replay", r)));
  w.game.press(ui::keys::functionKey(3));
  w.runFor(2000);
  ASSERT_TRUE(w.game.visible(w.game.find<FrmTop>()));
  w.game.press(ui::keys::functionKey(5));
  w.game.advance(40);
  ASSERT_TRUE(w.game.app.watching());
  w.game.script.replays.watchedEnd = [&w, ended = w.game.script.replays.watchedEnd](ReplayEnd how) {
    w.atWatchedEnd = w.game.script.game;
    ended(how);
  };
  w.runFor(r.endTime + 20000);
  ASSERT_TRUE(w.atWatchedEnd);
  EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
  EXPECT_EQ(w.atWatchedEnd->level, r.atEnd.level);
}

// The player's own game, saved in the shop, just before: the replay still plays as it went.
TEST(ReplayWatchingTest, AfterAGameOfTheirOwnAReplayPlaysAsItWent) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  w.game.press(ui::keys::functionKey(1));
  for (int i = 0; i < 500 && !w.game.visible(w.game.app.find<FrmShp>()); ++i) w.game.advance(40);
  ASSERT_TRUE(w.game.visible(w.game.app.find<FrmShp>()));
  w.game.advance(1500);
  w.game.press(ui::keys::kEscape);
  w.runFor(3000);
  ASSERT_TRUE(w.game.visible(w.game.find<FrmMnu>()));
  ASSERT_TRUE(w.watch(r));
  w.runFor(r.endTime + 20000);
  ASSERT_TRUE(w.atWatchedEnd);
  EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
  EXPECT_EQ(w.endedAfter, r.endTime);
}

// The window's frames come at no fixed rhythm: however the clock goes, the game goes as it went.
TEST(ReplayWatchingTest, TheWatchedGameDoesNotDependOnTheFramesRhythm) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  ASSERT_TRUE(w.watch(r));
  for (int i = 0; i < 3; ++i) w.game.press('F');
  std::uint32_t lcg = 12345;
  for (std::int64_t t = 0; t < r.endTime / 16 + 20000;) {
    lcg = lcg * 1664525u + 1013904223u;
    // 1 .. 37 ms as frames come, now and then a second (a page in the background).
    const int step = (lcg >> 20) % 50 == 0 ? 5000 : 1 + static_cast<int>(lcg >> 24) % 37;
    w.game.advance(step);
    t += step;
  }
  ASSERT_TRUE(w.atWatchedEnd);
  EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
  EXPECT_EQ(w.atWatchedEnd->level, r.atEnd.level);
}

// The program skips the ticks of a stall longer than a second rather than race through them.
// At x16 a frame of 70 ms moves the watched game 1120 ms at once: that is the pace, no stall, and
// the game must not skip what it played then. The player's own skipping is theirs again after.
TEST(ReplayWatchingTest, AtSpeedLongFramesSkipNothingOfTheWatchedGame) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  w.game.app.setMaxCatchUp(1000);  // as the program runs
  ASSERT_TRUE(w.watch(r));
  for (int i = 0; i < 3; ++i) w.game.press('F');
  for (std::int64_t t = 0; t < r.endTime / 16 + 20000 && !w.atWatchedEnd; t += 70)
    w.game.advance(70);
  ASSERT_TRUE(w.atWatchedEnd);
  EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
  EXPECT_EQ(w.atWatchedEnd->level, r.atEnd.level);
  EXPECT_EQ(w.atWatchedEnd->kills, r.atEnd.kills);
  w.runFor(2000);
  EXPECT_FALSE(w.game.app.watching());
  EXPECT_EQ(w.game.app.maxCatchUp(), 1000);
}

// A stall of the machine (five seconds without a frame) while a replay is watched at x4: the
// watched game goes on as if a second had passed, as play would skip the rest of the stall.
TEST(ReplayWatchingTest, AStallOfTheMachineIsLeftOutOfTheWatchedGamesTime) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  w.game.app.setMaxCatchUp(1000);
  ASSERT_TRUE(w.watch(r));
  for (int i = 0; i < 2; ++i) w.game.press('F');
  w.runFor(2000);
  const std::int64_t before = w.game.app.now();
  w.game.advance(5000);
  EXPECT_EQ(w.game.app.now() - before, 4 * 1000);
  w.game.advance(40);
  EXPECT_EQ(w.game.app.now() - before, 4 * 1040);
}

// Three presses of F: x2, x4, x16. The game ends after a sixteenth of its time (to a step).
TEST(ReplayWatchingTest, AtSixteenTimesTheGameEndsInASixteenthOfItsTime) {
  const Replay r = corpus("keys-saved.replay");
  Watcher w;
  ASSERT_TRUE(w.watch(r));
  for (int i = 0; i < 3; ++i) w.game.press('F');
  EXPECT_EQ(w.game.app.pace(), 16);
  w.runFor(r.endTime / 16 + 2000);
  ASSERT_TRUE(w.atWatchedEnd);
  EXPECT_EQ(w.atWatchedEnd->score, r.atEnd.score);
  EXPECT_NEAR(static_cast<double>(w.endedAfter), r.endTime / 16.0, 40);
  w.expectRecordsAsBefore();
}

// Paused, the game stands; Esc leaves at once for the menu, with nothing of the watched game left.
TEST(ReplayWatchingTest, PauseStandsStillAndEscLeavesForTheMenu) {
  const Replay r = corpus("keys-whole-game.replay");
  Watcher w;
  ASSERT_TRUE(w.watch(r));
  w.runFor(30000);
  w.game.press(ui::keys::kSpace);
  const std::int64_t then = w.game.app.now();
  w.runFor(5000);
  EXPECT_EQ(w.game.app.now(), then);
  w.game.press(ui::keys::kEscape);
  EXPECT_FALSE(w.game.app.watching());
  EXPECT_TRUE(w.game.visible(w.game.find<FrmMnu>()));
  EXPECT_EQ(w.game.find<FrmGam>(), nullptr);
  EXPECT_FALSE(w.atWatchedEnd);
  w.runFor(2000);
  w.expectRecordsAsBefore();
}

// A replay given while play's files are still on their way (the browser on a slow line): the
// menu waits for them, saying how far they are, then the replay plays from its start as it went.
TEST(ReplayWatchingTest, AReplayGivenBeforePlaysFilesWaitsForThemThenPlaysAsItWent) {
  const Replay r = corpus("keys-saved.replay");
  Watcher w;
  double play = 0.25;
  w.game.script.filesArrived = [&play](GameFiles part) {
    return part == GameFiles::Play ? play : 1.0;
  };
  w.game.writeDataFile("dropped.replay", formatReplay(r));
  watchReplayFile(w.game.script, w.game.root / "Data" / "dropped.replay");
  w.runFor(3000);
  EXPECT_FALSE(w.game.app.watching());
  EXPECT_EQ(w.game.find<FrmMnu>()->lblMsg->text(), "\xE2\x80\xA6 25%");

  play = 1;
  w.game.advance(100);
  ASSERT_TRUE(w.game.app.watching());
  ::testing::internal::CaptureStdout();
  w.runFor(r.endTime + 20000);
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "Replay watched to its end: score " + std::to_string(r.atEnd.score) + ", level " +
                      std::to_string(r.atEnd.level) + ", section " +
                      std::to_string(r.atEnd.section) + "\n");
  EXPECT_FALSE(w.game.app.watching());
  w.expectRecordsAsBefore();
}

// A file of another version, a damaged one, a foreign one: refused with its own message.
TEST(ReplayWatchingTest, AFileThatIsNoPlayableReplayIsRefusedWithAMessage) {
  const std::string good = formatReplay(corpus("keys-saved.replay"));
  std::string otherVersion = good, damaged = good;
  otherVersion[0] = '9';
  damaged[good.size() / 2] ^= 1;
  struct Case {
    std::string bytes;
    int text;
  };
  for (const Case& c : {Case{otherVersion, 33020}, Case{damaged, 33030}, Case{"hello", 33040}}) {
    Watcher w;
    w.game.writeDataFile("dropped.replay", c.bytes);
    watchReplayFile(w.game.script, w.game.root / "Data" / "dropped.replay");
    EXPECT_FALSE(w.game.app.watching());
    const FrmMnu& menu = *w.game.find<FrmMnu>();
    EXPECT_TRUE(menu.lblMsg->visible);
    EXPECT_EQ(menu.lblMsg->text(), w.game.script.loadText(c.text));
    w.expectRecordsAsBefore();
  }
}

}  // namespace
}  // namespace skarrow

namespace skarrow {
namespace {

// A game started while the menu's logo is lit (the 200 ms of its flicker) draws nothing more from
// the game's random generator for the hidden menu: the game's draws are its own, so a replay that
// starts from the generator's state plays as the game did.
TEST(GameStartTest, AGameStartedDuringTheLogosFlickerDrawsNothingForTheMenu) {
  testing::TestGame game;
  game.writeSettings("3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  game.advance(5000 + 12651);
  FrmMnu& menu = *game.find<FrmMnu>();
  for (int i = 0; i < 1000 && !menu.tmrBlkOff->enabled(); ++i) game.advance(10);
  ASSERT_TRUE(menu.tmrBlkOff->enabled());
  game.press(ui::keys::functionKey(1));
  const std::uint64_t atStart = game.script.random.state();
  game.advance(300);
  EXPECT_EQ(game.script.random.state(), atStart);
}

}  // namespace
}  // namespace skarrow
