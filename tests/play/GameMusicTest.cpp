#include "game/GameMusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/MusicSelection.h"
#include "support/TestGame.h"

namespace skarrow {
namespace {

TEST(GameMusicTest, EachLevelDrawsItsTunesByTheirBounds) {
  struct Case {
    int level;
    float r;
    int tune;
  };
  for (const Case& c :
       {Case{1, 0.0f, 1}, Case{1, 0.29f, 1}, Case{1, 0.2900001f, 2}, Case{1, 0.53f, 2},
        Case{1, 0.97f, 6}, Case{6, 0.03f, 3}, Case{6, 0.0300001f, 4}, Case{6, 0.09f, 4},
        Case{6, 0.99f, 12}, Case{9, 0.05f, 7}, Case{9, 0.9999f, 12}})
    EXPECT_EQ(tuneForDraw(c.level, c.r), c.tune) << c.level << " " << c.r;
  EXPECT_EQ(gameTuneName(3), "Game03");
  EXPECT_EQ(gameTuneName(12), "Game12");
}

// Every row of the table: a draw on a bound (the single-precision value of its two decimals) is
// that bound's tune, the next single-precision draw above it the next tune; the last tune takes
// everything up to the largest draw below 1.
TEST(GameMusicTest, EveryBoundOfEveryLevelBelongsToTheTuneBelowIt) {
  struct Row {
    int level, firstTune;
    std::vector<float> bounds;
  };
  const Row rows[] = {
      {1, 1, {0.29f, 0.53f, 0.72f, 0.86f, 0.96f}},
      {2, 1, {0.16f, 0.35f, 0.54f, 0.70f, 0.83f, 0.92f, 0.98f}},
      {3, 1, {0.09f, 0.21f, 0.36f, 0.54f, 0.69f, 0.81f, 0.90f, 0.96f}},
      {4, 1, {0.06f, 0.15f, 0.26f, 0.40f, 0.57f, 0.71f, 0.82f, 0.91f, 0.97f}},
      {5, 1, {0.02f, 0.07f, 0.14f, 0.24f, 0.36f, 0.50f, 0.64f, 0.76f, 0.86f, 0.93f, 0.98f}},
      {6, 3, {0.03f, 0.09f, 0.18f, 0.29f, 0.43f, 0.60f, 0.74f, 0.85f, 0.94f}},
      {7, 4, {0.03f, 0.09f, 0.18f, 0.30f, 0.45f, 0.63f, 0.78f, 0.90f}},
      {8, 5, {0.03f, 0.09f, 0.18f, 0.31f, 0.47f, 0.66f, 0.85f}},
      {9, 7, {0.05f, 0.15f, 0.29f, 0.48f, 0.72f}},
  };
  for (const Row& row : rows) {
    int tune = row.firstTune;
    EXPECT_EQ(tuneForDraw(row.level, 0.0f), tune) << "level " << row.level;
    for (float bound : row.bounds) {
      EXPECT_EQ(tuneForDraw(row.level, bound), tune) << "level " << row.level << " bound " << bound;
      ++tune;
      EXPECT_EQ(tuneForDraw(row.level, std::nextafter(bound, 1.0f)), tune)
          << "level " << row.level << " above " << bound;
    }
    EXPECT_EQ(tuneForDraw(row.level, std::nextafter(1.0f, 0.0f)), tune) << "level " << row.level;
  }
}

TEST(GameMusicTest, TheTuneAlreadyPlayingIsNeverDrawnAgain) {
  testing::TestGame game;
  game.script.game.level = 4;
  game.script.play.currentMusic = 10;                // out of time in the section before
  game.script.random.script({0.99f, 0.98f, 0.10f});  // tune 10, tune 10 again, then tune 2
  chooseMusic(game.script);
  EXPECT_EQ(game.script.play.currentMusic, 2);
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Game02"});
  // Silent music still keeps the tune in mind: 0.50 in level 4 is tune 5.
  game.script.settings.volumeMusic = 0;
  game.script.random.script({0.50f});
  chooseMusic(game.script);
  EXPECT_EQ(game.script.play.currentMusic, 5);
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Game02"});
  for (int section = 0; section < 200; ++section) {
    std::int16_t before = game.script.play.currentMusic;
    chooseMusic(game.script);
    EXPECT_NE(game.script.play.currentMusic, before);
  }
}

}  // namespace
}  // namespace skarrow
