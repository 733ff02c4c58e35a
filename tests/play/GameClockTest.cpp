#include <gtest/gtest.h>

#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;

// Level 1, section 1, laid out and running, with its Vorlaks taken off so nothing bites.
FrmGam& runningSection(TestGame& game) {
  FrmGam& gam = openPlayfield(game);
  game.script.random.script({0.5f});
  setupSection(gam);
  for (ui::Image* vorlak : gam.Vorlak) vorlak->visible = false;
  gam.tmrTim->start();
  return gam;
}

void ticks(TestGame& game, int n) { game.advance(40 * n); }

TEST(GameClockTest, LastTenSecondsAreCountedAloudAndZeroBringsTheSwarm) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  game.script.play.timeLeft = 11;
  ticks(game, 25);
  EXPECT_EQ(gam.lblTim->text(), "0:10");
  EXPECT_EQ(gam.lblTim->color(), ui::colors::kRed);
  EXPECT_EQ(gam.lblTim->twin()->color(), ui::colors::kBlack);
  ticks(game, 25 * 10);
  std::vector<std::string> voices = game.audio.played(Channel::Voice);
  EXPECT_EQ(voices, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1",
                                              "OutOfTime"}));
  EXPECT_EQ(game.audio.played(Channel::Music).back(), "Game10");
  EXPECT_EQ(game.script.play.currentMusic, 10);
  for (ui::Line* insect : gam.Insect) EXPECT_TRUE(insect->visible);
  for (ui::Image* item : gam.specialItems()) EXPECT_FALSE(item->visible);
  ticks(game, 100);  // once a section only
  EXPECT_EQ(game.audio.played(Channel::Voice).size(), voices.size());
}

TEST(GameClockTest, FinalSectionKeepsItsTimeAndLetsTheSwarmOutOnlyAtOneSecond) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  game.script.game.section = 10;
  game.script.play.timeLeft = 5;
  ticks(game, 100);
  EXPECT_EQ(game.script.play.timeLeft, 5);
  EXPECT_FALSE(gam.Insect[0]->visible);
  game.script.play.timeLeft = 1;
  ticks(game, 1);
  EXPECT_TRUE(gam.Insect[0]->visible);
  EXPECT_TRUE(game.audio.played(Channel::Voice).empty());  // no "OutOfTime" there
}

// 2500 ms of reloading is 62.5 ticks: ready again in the 63rd tick after the shot.
TEST(GameClockTest, WeaponIsReadyAgainAfterItsReloadingTime) {
  for (auto [reload, wait] : {std::pair{2500, 63}, std::pair{0, 1}, std::pair{900, 23}}) {
    TestGame game;
    FrmGam& gam = runningSection(game);
    game.script.game.reloadTime = static_cast<int16_t>(reload);
    game.script.play.weaponReloading = true;
    game.script.play.lastShotTick = game.script.play.tickCount;
    gam.setWeaponLamp(false);
    ticks(game, wait - 1);
    EXPECT_TRUE(game.script.play.weaponReloading) << reload;
    ticks(game, 1);
    EXPECT_FALSE(game.script.play.weaponReloading) << reload;
    EXPECT_EQ(gam.shpFirRdy->fillColor, ui::colors::kGreen);
  }
}

TEST(GameClockTest, LowEnergyBlinksTheBarAndWarnsEveryThreeSeconds) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  game.script.game.energy = 20;
  ticks(game, 1);
  EXPECT_TRUE(gam.tmrEngBlk->enabled());
  game.advance(999);  // the first change comes a second after the blinking starts
  EXPECT_TRUE(gam.picEng->visible);
  game.advance(1);
  EXPECT_FALSE(gam.picEng->visible || gam.picEngShd->visible);
  game.advance(250);
  EXPECT_TRUE(gam.picEng->visible);
  game.advance(40 * 74 - 1290);
  EXPECT_TRUE(game.audio.played(Channel::Voice).empty());
  game.advance(40);  // tick 75
  EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"LowEnergy"});
  game.script.game.energy = 50;
  ticks(game, 1);
  EXPECT_FALSE(gam.tmrEngBlk->enabled());
  EXPECT_TRUE(gam.picEng->visible && gam.picEngShd->visible);
}

TEST(GameClockTest, VorlaksChangePictureEveryOtherTickAllAlike) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  gam.Vorlak[0]->visible = true;
  gam.Vorlak[0]->left = gam.Vorlak[0]->top = -5000;  // far out of sight
  ticks(game, 2);
  EXPECT_EQ(gam.Vorlak[0]->picture().name, "Vorlak1");
  ticks(game, 2);
  EXPECT_EQ(gam.Vorlak[0]->picture().name, "Vorlak2");
  ticks(game, 2);
  EXPECT_EQ(gam.Vorlak[0]->picture().name, "Vorlak0");
}

TEST(GameClockTest, FinalScoreGrowsWithTheKillsAndRoundsToFiftyHalvesToEven) {
  struct Case {
    int32_t score;
    int16_t kills;
    int32_t expected;
  };
  for (const Case& c : {Case{200, 500, 250}, Case{125, 0, 100}, Case{175, 0, 200},
                        Case{2000000000, 32767, INT32_MAX}}) {
    GameState g;
    g.score = c.score;
    g.kills = c.kills;
    applyFinalScore(g);
    EXPECT_EQ(g.score, c.expected) << c.score;
  }
}

TEST(GameClockTest, SpecialItemsAreRolledAtTheirPeriod) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  ticks(game, 249);
  EXPECT_EQ(gam.Surprise->left, kOffField);
  game.script.random.script({0.2f, 0.5f, 0.5f, 0.005f, 0.5f, 0.5f, 0.9f, 0.9f});
  ticks(game, 1);  // tick 250 at level 1: surprise placed, then treasure, zap flash
  const ui::Shape& frame = *gam.Background[0];
  EXPECT_FLOAT_EQ(gam.Surprise->left, frame.left + 984 * 0.5f + (800 - 1000) / 2.0f);
  EXPECT_NE(gam.Treasure->left, kOffField);
  EXPECT_EQ(gam.ZapFlash->left, kOffField);
}

}  // namespace
}  // namespace skarrow
