#include <gtest/gtest.h>

#include "game/GameMusic.h"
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
  for (const Case& c : {Case{1, 0.0f, 1}, Case{1, 0.29f, 1}, Case{1, 0.2900001f, 2},
                        Case{1, 0.53f, 2}, Case{1, 0.97f, 6}, Case{6, 0.03f, 3}, Case{6, 0.0300001f, 4},
                        Case{6, 0.09f, 4}, Case{6, 0.99f, 12}, Case{9, 0.05f, 7}, Case{9, 0.9999f, 12}})
    EXPECT_EQ(tuneForDraw(c.level, c.r), c.tune) << c.level << " " << c.r;
  EXPECT_EQ(gameTuneName(3), "Game03");
  EXPECT_EQ(gameTuneName(12), "Game12");
}

TEST(GameMusicTest, TheTuneAlreadyPlayingIsNeverDrawnAgain) {
  testing::TestGame game;
  game.script.game.level = 4;
  game.script.play.currentMusic = 10;  // out of time in the section before
  game.script.random.script({0.99f, 0.98f, 0.10f});  // tune 10, tune 10 again, then tune 2
  chooseMusic(game.script);
  EXPECT_EQ(game.script.play.currentMusic, 2);
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Game02"});
  for (int section = 0; section < 200; ++section) {
    std::int16_t before = game.script.play.currentMusic;
    chooseMusic(game.script);
    EXPECT_NE(game.script.play.currentMusic, before);
  }
}

}  // namespace
}  // namespace skarrow
