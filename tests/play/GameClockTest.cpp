#include <gtest/gtest.h>

#include "game/FrmOvr.h"
#include "game/FrmSec.h"
#include "game/PlayRules.h"
#include "play/DrawCount.h"
#include "play/PlayTestSupport.h"
#include "play/PlayfieldFixture.h"
#include "shop/FrmShp.h"

namespace skarrow {
namespace {

using testing::drawsTaken;
using testing::kSentinel;
using testing::openPlayfield;
using testing::Playfield;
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
  EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"10"});
  EXPECT_EQ(gam.lblTim->color(), ui::colors::kRed);
  EXPECT_EQ(gam.lblTim->twin()->color(), ui::colors::kBlack);
  ticks(game, 25 * 10);
  std::vector<std::string> voices = game.audio.played(Channel::Voice);
  EXPECT_EQ(voices, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1",
                                              "OutOfTime"}));
  const std::vector<std::string> tunes = game.audio.played(Channel::Music);
  ASSERT_FALSE(tunes.empty());
  EXPECT_EQ(tunes.back(), "Game10");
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

// 2500 ms of reloading is 62.5 ticks: ready again in the 63rd tick after the shot; 1000 ms is
// exactly 25 ticks, and the 25th is enough.
TEST(GameClockTest, WeaponIsReadyAgainAfterItsReloadingTime) {
  for (auto [reload, wait] :
       {std::pair{2500, 63}, std::pair{0, 1}, std::pair{900, 23}, std::pair{1000, 25}}) {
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
  game.advance(749);  // lit for three quarters of a second
  EXPECT_TRUE(gam.picEng->visible);
  game.advance(1);
  EXPECT_FALSE(gam.picEng->visible);
  game.advance(40 * 74 - 2040);
  EXPECT_TRUE(game.audio.played(Channel::Voice).empty());
  game.advance(40);  // tick 75
  EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"LowEnergy"});
  game.script.game.energy = 50;
  ticks(game, 1);
  EXPECT_FALSE(gam.tmrEngBlk->enabled());
  EXPECT_TRUE(gam.picEng->visible && gam.picEngShd->visible);
}

// On even ticks only, every visible Vorlak gets the same next picture: 1, 2, 0, 1...
TEST(GameClockTest, VorlaksChangePictureEveryOtherTickAllAlike) {
  TestGame game;
  FrmGam& gam = runningSection(game);
  for (int i : {0, 1}) {
    gam.Vorlak[i]->visible = true;
    gam.Vorlak[i]->left = gam.Vorlak[i]->top = -5000 - 100 * i;  // far out of sight
    gam.Vorlak[i]->setPicture(ui::Gallery::get("Vorlak0"));
  }
  const char* expected[] = {"Vorlak0", "Vorlak1", "Vorlak1", "Vorlak2",
                            "Vorlak2", "Vorlak0", "Vorlak0", "Vorlak1"};
  for (int tick = 1; tick <= 8; ++tick) {
    ticks(game, 1);
    for (int i : {0, 1})
      EXPECT_EQ(gam.Vorlak[i]->picture().name, expected[tick - 1])
          << "Vorlak " << i << " after tick " << tick;
  }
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

// The playfield alone at `level`, time to spare and nothing on the field: every draw of a tick
// then belongs to the special items.
Playfield& quietField(Playfield& f, int level, int section = 1) {
  f.state.level = static_cast<std::int16_t>(level);
  f.state.section = static_cast<std::int16_t>(section);
  f.play.timeLeft = 200;
  f.gam.Background[0]->left = -300;
  f.gam.Background[0]->top = 40;
  return f;
}

// The surprise is rolled every 275 - 25 x level ticks, and in the final section every
// 12.5 x (11 - level) ticks rounded halves to even; treasure, zap flash, red cross and clock with
// it, outside the final section only. One tick before a moment takes no draw.
TEST(GameClockTest, SpecialItemMomentsByLevelAndKindOfSection) {
  const int finalPeriods[] = {125, 112, 100, 88, 75, 62, 50, 38, 25};
  for (int level = 1; level <= 9; ++level) {
    for (bool final : {false, true}) {
      SCOPED_TRACE(std::to_string(level) + (final ? " final" : " ordinary"));
      Playfield f;
      quietField(f, level, final ? 10 : 1);
      const int period = final ? finalPeriods[level - 1] : 275 - 25 * level;
      f.play.tickCount = period - 2;
      f.script.random.script({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, kSentinel});
      gameTick(f.gam);
      EXPECT_EQ(drawsTaken(f.script.random, 5), 0);
      f.script.random.script({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, kSentinel});
      gameTick(f.gam);
      EXPECT_EQ(drawsTaken(f.script.random, 5), final ? 1 : 5);
    }
  }
}

// Where each draw of a special item moment goes. A place is two draws: left and top of the
// section square around the 800-pixel frame Background(0) at (-300, 40), section size 1000.
TEST(GameClockTest, SpecialItemDrawsGoToTheirItemsInOrder) {
  enum Item { Surprise, Treasure, ZapFlash, RedCross, Clock, Heart };
  struct Place {
    Item item;
    float r1, r2;  // left and top draws; negative: off the field; kStays: not moved
  };
  constexpr float kStays = 7;
  struct Case {
    const char* what;
    int level, tick, range;
    std::initializer_list<float> draws;
    std::vector<Place> places;
    int section = 1;
  };
  const Case cases[] = {
      {"level 9, tick 100: all six",
       9,
       100,
       160,
       {0.4999f, 0.25f, 0.75f, 0.0099f, 0.5f, 0.125f, 0.01f, 0.0f, 0.0625f, 0.375f, 0.5f, 0.000999f,
        0.875f, 0.3125f},
       {{Surprise, 0.25f, 0.75f},
        {Treasure, 0.5f, 0.125f},
        {ZapFlash, -1, -1},
        {RedCross, 0.0625f, 0.375f},
        {Clock, -1, -1},
        {Heart, 0.875f, 0.3125f}}},
      {"level 9: the heart's chance is below 0.001, surprise's below 0.5",
       9,
       200,
       160,
       {0.5f, 0.9f, 0.9f, 0.9f, 0.9f, 0.001f},
       {{Surprise, -1, -1}, {Heart, -1, -1}}},
      {"level 9 with range 999: the heart is drawn for but stays away",
       9,
       300,
       999,
       {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.0005f},
       {{Heart, -1, -1}}},
      {"level 9 final section, tick 100: the surprise alone, the heart not rolled",
       9,
       100,
       160,
       {0.9f},
       {{Surprise, -1, -1}, {Heart, kStays, kStays}},
       10},
      {"level 5, tick 150: no heart below level 9",
       5,
       150,
       160,
       {0.9f, 0.9f, 0.9f, 0.9f, 0.00001f, 0.5f, 0.5f},
       {{Clock, 0.5f, 0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Playfield f;
    quietField(f, c.level, c.section);
    f.state.range = static_cast<std::int16_t>(c.range);
    for (ui::Image* item : f.gam.specialItems()) item->left = item->top = 7;
    f.play.tickCount = c.tick - 1;
    f.script.random.script(c.draws);
    f.script.random.script({0.0f, 0.0f, kSentinel});  // a place for a draw taken too many
    gameTick(f.gam);
    EXPECT_EQ(drawsTaken(f.script.random, 2), 0);
    const ui::Shape& frame = *f.gam.Background[0];
    for (const Place& p : c.places) {
      const ui::Image& item = *f.gam.specialItems()[p.item];
      SCOPED_TRACE(item.name());
      const bool off = p.r1 < 0;
      if (p.r1 == kStays) {
        EXPECT_EQ(item.left, 7);
        EXPECT_EQ(item.top, 7);
        continue;
      }
      EXPECT_EQ(item.left, off ? kOffField : frame.left + 984 * p.r1 + (800 - 1000) / 2);
      EXPECT_EQ(item.top, off ? kOffField : frame.top + 984 * p.r2 + (800 - 1000) / 2);
    }
  }
}

// The time label turns red at 30 seconds or less, its shadow never.
TEST(GameClockTest, TimeTurnsRedAtThirtySeconds) {
  for (auto [before, red] : {std::pair{32, false}, std::pair{31, true}}) {
    Playfield f;
    quietField(f, 1);
    f.play.timeLeft = before;
    f.play.tickCount = 24;
    gameTick(f.gam);
    EXPECT_EQ(f.gam.lblTim->text(), "0:" + std::to_string(before - 1));
    EXPECT_EQ(f.gam.lblTim->color(), red ? ui::colors::kRed : ui::colors::kGreen) << before;
  }
}

// In one tick: the time counts down first, then the low-energy voice, then the countdown voice of
// the new time; at zero the swarm's voice comes after the low-energy warning.
TEST(GameClockTest, VoicesOfOneTickInTheirOrder) {
  struct Case {
    int timeBefore;
    std::vector<std::string> voices;
  };
  const Case cases[] = {
      {11, {"LowEnergy", "10"}}, {2, {"LowEnergy", "1"}}, {1, {"LowEnergy", "OutOfTime"}}};
  for (const Case& c : cases) {
    Playfield f;
    quietField(f, 1);
    f.state.energy = 20;
    f.play.timeLeft = c.timeBefore;
    f.play.tickCount = 74;
    gameTick(f.gam);
    EXPECT_EQ(f.voices(), c.voices) << c.timeBefore;
  }
}

// The low-energy check looks at the energy the tick starts with, before the figure walks: 100/3
// in single precision is not below it.
TEST(GameClockTest, LowEnergyIsJudgedBeforeTheFigureWalks) {
  const float third = 100.0f / 3.0f;
  struct Case {
    float energy;
    bool walking;
    bool blinksAfterOne, blinksAfterTwo;
  };
  const Case cases[] = {{third, false, false, false},
                        {std::nextafter(third, 0.0f), false, true, false},
                        {third + 0.01f, true, false, true}};
  for (const Case& c : cases) {
    Playfield f;
    quietField(f, 1);
    f.state.energy = c.energy;
    f.hold(c.walking, false, false, false);
    gameTick(f.gam);
    EXPECT_EQ(f.gam.tmrEngBlk->enabled(), c.blinksAfterOne) << c.energy;
    gameTick(f.gam);
    EXPECT_EQ(f.gam.tmrEngBlk->enabled(), c.blinksAfterTwo) << c.energy;
  }
}

// The figure walks before the gauge shows its speed, and the bar shows the energy the whole tick
// left: after walking and a Vorlak's bite.
TEST(GameClockTest, GaugesShowWhatTheTickDid) {
  Playfield f;
  quietField(f, 1);
  f.state.energy = 50;
  f.hold(true, false, false, false);
  f.vorlak(0, 0, 0, 100);
  f.play.vorlakMaxStep[0] = 4;
  f.play.vorlakSight[0] = 1000;
  f.script.random.script({0.5f, 0.99f});
  gameTick(f.gam);
  const double speed = 10 * std::sqrt(0.75);
  EXPECT_EQ(f.gam.picSpd->height, 4 * 9);  // 8.66 rounds to 9
  EXPECT_TRUE(f.gam.picSpd->visible);
  const double energy = 50 - speed * speed / 1000 - 0.99 * 0.01 * 100;  // 48.935
  EXPECT_EQ(f.gam.picEng->width, 3 * std::nearbyint(energy));
}

// Scrolling 5: the figure walks east 8.66 pixels at energy 50 and the view comes back by 9, so
// everything draws 0.34 pixels nearer. Collecting and the Vorlaks see the re-centred scene: an
// object 24.2 pixels ahead is taken, a Vorlak 49.74 pixels ahead (50 rounded, at its sight of 50)
// sees the figure at 49.4 (49).
TEST(GameClockTest, CollectingAndTheVorlaksComeAfterTheViewFollows) {
  Playfield f;
  quietField(f, 1);
  f.script.settings.scrolling = 4;
  f.state.energy = 50;
  f.hold(false, true, false, false);
  const float walked = static_cast<float>(10 * std::sqrt(0.75));
  f.object(0, kCube, walked + 24.2f, 0);
  ui::Image& vorlak = f.vorlak(0, walked + 49.74f, 0, 10);
  f.play.vorlakMaxStep[0] = 4;
  f.play.vorlakSight[0] = 50;
  f.script.random.script({0.5f, kSentinel});
  gameTick(f.gam);
  EXPECT_FALSE(f.gam.Object[0]->visible);
  EXPECT_EQ(f.state.score, 100);
  EXPECT_EQ(drawsTaken(f.script.random, 1), 1);  // its step
  const double step = 0.5 * 4 * std::sqrt(1 - std::pow(49 / 50.0, 2));
  EXPECT_NEAR(vorlak.left, kHomeLeft + 49.74 + walked - 9 - step, 1e-3);
}

// Collecting comes before the Vorlaks, and the Vorlaks before the insects: the red cross fills
// the energy that the bite then takes from, and the Vorlak's two draws come before the insect's.
TEST(GameClockTest, CollectingThenVorlaksThenInsects) {
  Playfield f;
  quietField(f, 1);
  f.state.energy = 40;
  f.place(*f.gam.RedCross, 0, 0);
  f.vorlak(0, 10, 0, 10);
  f.play.vorlakMaxStep[0] = 4;
  f.play.vorlakSight[0] = 1000;
  ui::Line& insect = *f.gam.Insect[5];  // one insect, far away; the swarm is not loose
  insect.visible = true;
  insect.x1 = insect.y1 = -2000;
  f.script.random.script({0.5f, 0.6f, 0.99f});
  gameTick(f.gam);
  EXPECT_FLOAT_EQ(f.state.energy, 100 - 0.6f * 0.01f * 10);
  EXPECT_EQ(insect.color, ui::rgb(0, 254, 0));  // 128 + 0.99 x 127 = 253.73
}

// At time 0 the swarm comes before the figure collects and before the insects move: an item on
// the figure is hidden first, and every insect flies in the same tick (the first takes the first
// draw for its colour). The tune that already plays is not started again.
TEST(GameClockTest, SwarmComesBeforeCollectingAndFliesAtOnce) {
  Playfield f;
  quietField(f, 1);
  f.play.timeLeft = 1;
  f.play.tickCount = 24;
  f.play.currentMusic = 10;
  f.place(*f.gam.Treasure, 0, 0);
  for (ui::Line* insect : f.gam.Insect) insect->x1 = insect->y1 = -2000;
  f.script.random.script({0.0f});
  gameTick(f.gam);
  EXPECT_TRUE(f.gam.Insect[0]->visible);
  EXPECT_EQ(f.gam.Insect[0]->color, ui::rgb(0, 128, 0));
  EXPECT_FALSE(f.gam.Treasure->visible);
  EXPECT_EQ(f.state.money, 1000);
  EXPECT_TRUE(f.tunes().empty());
}

// A surprise on the figure at a special moment is moved away before the figure could collect it.
TEST(GameClockTest, SpecialItemsMoveBeforeTheFigureCollects) {
  Playfield f;
  quietField(f, 1);
  f.place(*f.gam.Surprise, 0, 0);
  f.play.tickCount = 249;
  f.script.random.script({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, kSentinel});
  gameTick(f.gam);
  EXPECT_TRUE(f.gam.Surprise->visible);
  EXPECT_EQ(f.gam.Surprise->left, kOffField);
  EXPECT_EQ(drawsTaken(f.script.random, 5), 5);
}

// The last energy goes in the tick that reaches the exit: the exit is used (its points counted)
// and then the game is over, the exit's second stopped so that no next section follows.
TEST(GameClockTest, GameOverInTheTickThatReachesTheExitStopsTheExitTimer) {
  Playfield f(0);
  quietField(f, 1);
  f.play.timeLeft = 100;
  f.play.keyFound = true;
  f.state.score = 1234;
  f.state.energy = 0.001f;
  f.place(*f.gam.Exit, 0, 0);
  f.vorlak(0, 5, 0, 10);
  f.play.vorlakMaxStep[0] = 4;
  f.play.vorlakSight[0] = 1000;
  f.script.random.script({0.5f, 0.5f});
  f.game.advance(40);

  EXPECT_EQ(f.effects(), std::vector<std::string>{"Exit"});
  EXPECT_FALSE(f.gam.tmrExt->enabled());
  EXPECT_FALSE(f.gam.tmrTim->enabled());
  EXPECT_FALSE(f.gam.tmrEngBlk->enabled());
  EXPECT_FALSE(f.gam.picEng->visible || f.gam.picEngShd->visible || f.gam.picSpd->visible);
  EXPECT_EQ(f.play.speed, 0);
  // 100 seconds left and no object on the field: 5000 + 1000 at the exit; then 7234 rounds to
  // a multiple of 50 (144.68 x 50).
  EXPECT_EQ(f.state.score, 7250);
  EXPECT_EQ(f.gam.lblScr->text(), "00007250");
  EXPECT_EQ(f.gam.lblScr->twin()->text(), "00007250");
  EXPECT_EQ(f.gam.lblScr->color(), ui::colors::kGold);
  ASSERT_TRUE(f.game.visible(f.game.find<FrmOvr>()));
  f.game.advance(1500);
  EXPECT_EQ(f.state.section, 1);
  EXPECT_EQ(f.game.find<FrmSec>(), nullptr);
  EXPECT_EQ(f.game.find<FrmShp>(), nullptr);
}

}  // namespace
}  // namespace skarrow
