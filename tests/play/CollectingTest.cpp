/*
 * Checks what picking up items does to score, money, energy, time and weapon, and how the points
 * popup moves. Most tests lay items at offsets from the figure on a fresh Playfield, call
 * collectItems directly as one tick would, and read the game state, the panel labels, the popup
 * and the logged sounds. A surprise takes its outcome from a random draw, so the draw is scripted
 * before the call. A new Playfield starts with money 1000 and score 0, which the expected totals
 * build on. The popup tests at the end start the popup themselves and move the clock in steps of
 * 40 ms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayfieldFixture.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"

namespace skarrow {
namespace {

using testing::Playfield;

// The offsets run from the figure's top left corner to the item's. The limits -8 and 24 fit an
// item 16 pixels wide on a figure of 32: its centre is at dx + 8, so -8 puts it at 0 and 24 at 32,
// both on the edge and therefore not taken.
TEST(CollectingTest, OnlyAnItemWhoseCentreIsStrictlyInsideTheFigureIsTaken) {
  struct Case {
    float dx, dy;
    bool taken;
  };
  const Case cases[] = {
      {-7.99f, 0, true}, {23.99f, 0, true}, {0, -7.99f, true}, {0, 23.99f, true}, {8, 8, true},
      {-8, 0, false},    {24, 0, false},    {0, -8, false},    {0, 24, false},    {-8, -8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    Playfield f;
    f.object(0, kCube, c.dx, c.dy);
    collectItems(f.gam);
    EXPECT_EQ(f.gam.Object[0]->visible, !c.taken);
    EXPECT_EQ(f.state.score, c.taken ? 100 : 0);
  }
}

// Shapes add only to the score and coins only to the money, so every row also pins the value that
// must stay as it was.
TEST(CollectingTest, EachKindItsSoundGainAndPopup) {
  struct Case {
    std::int16_t kind;
    const char* effect;
    std::int32_t score;
    std::int16_t money;
    const char* popup;
  };
  const Case cases[] = {
      {kCube, "CollectCube", 100, 1000, "100"},
      {kPyramid, "CollectPyramid", 200, 1000, "200"},
      {kSphere, "CollectSphere", 500, 1000, "500"},
      {kStar, "CollectStar", 1000, 1000, "1000"},
      {kCopperCoin, "CollectCopperCoin", 0, 1001, "€ 1"},
      {kSilverCoin, "CollectSilverCoin", 0, 1002, "€ 2"},
      {kGoldCoin, "CollectGoldCoin", 0, 1005, "€ 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    Playfield f;
    // Currency 1 makes the coin popups read "€"; tests that leave the setting alone expect "$".
    f.script.settings.currency = 1;
    f.object(0, c.kind, 4, 4);
    collectItems(f.gam);
    EXPECT_EQ(f.effects(), std::vector<std::string>{c.effect});
    EXPECT_EQ(f.state.score, c.score);
    EXPECT_EQ(f.state.money, c.money);
    EXPECT_EQ(f.gam.lblScr->twin()->text(), formatDigits(c.score, 8));
    EXPECT_EQ(f.gam.lblMny->twin()->text(), formatDigits(c.money, 4));
    EXPECT_EQ(f.gam.Points->text(), c.popup);
    EXPECT_TRUE(f.gam.Points->visible);
  }
}

TEST(CollectingTest, TwoCoinsInOneTickBothCountAndTheSecondShows) {
  Playfield f;
  f.object(0, kGoldCoin, 0, 0);
  f.object(1, kCube, 300, 0);                // far away
  f.object(2, kCube, 2, 2).visible = false;  // already taken
  f.object(3, kSilverCoin, 10, 10);
  f.object(4, kStar, 1, 1);
  // Only slots below objectCount are looked at. The score staying 0 shows that the far cube, the
  // hidden cube and the star in slot 4 were all passed over, while the money becomes 1000 + 5 + 2.
  f.play.objectCount = 4;  // slot 4 is not part of the section
  collectItems(f.gam);
  EXPECT_EQ(f.state.money, 1007);
  EXPECT_EQ(f.gam.lblMny->text(), "1007");
  EXPECT_EQ(f.state.score, 0);
  EXPECT_EQ(f.gam.Points->text(), "$ 2");
  EXPECT_EQ(f.effects(), (std::vector<std::string>{"CollectGoldCoin", "CollectSilverCoin"}));
  EXPECT_TRUE(f.gam.Object[1]->visible);
}

TEST(CollectingTest, MoneyStopsAt32767) {
  Playfield f;
  // 32765 + 5 would be 32770, more than a signed 16-bit number holds, so the sum has to be capped
  // and not wrap to a negative amount.
  f.state.money = 32765;
  f.object(0, kGoldCoin, 0, 0);
  collectItems(f.gam);
  EXPECT_EQ(f.state.money, 32767);
  EXPECT_EQ(f.gam.lblMny->text(), "32767");
}

// The results a surprise can have, in the order of rising draws; Unknown means that none of the
// expected traces was found.
enum class Outcome { Points, Energy, Zap, Money, Time, Exit, OutOfTime, LevelCode, Unknown };

// Opens a surprise lying on the figure with the given draw, in an ordinary section of level 4
// with time 0:05, energy 40 and the exit far away.
Outcome surpriseOutcome(float draw) {
  // The starting values let each outcome leave its own trace: energy goes from 40 to 100, time
  // from 5 to 240 or to 1. Level 4 is used because in level 1 the level code is replaced by
  // points.
  Playfield f;
  f.state.level = 4;
  f.state.energy = 40;
  f.play.timeLeft = 5;
  f.gam.Exit->visible = true;
  f.place(*f.gam.Surprise, 0, 0);
  f.script.random.script({draw});
  collectItems(f.gam);
  EXPECT_FALSE(f.gam.Surprise->visible);
  if (f.state.score == 10000) return Outcome::Points;
  if (f.state.energy == 100) return Outcome::Energy;
  if (f.gam.Flash->visible) return Outcome::Zap;
  if (f.state.money == 1050) return Outcome::Money;
  if (f.play.timeLeft == 240) return Outcome::Time;  // 4:00, the full time of size 1000
  if (f.play.keyFound) return Outcome::Exit;
  if (f.play.timeLeft == 1) return Outcome::OutOfTime;
  if (f.gam.Points->text() == f.script.levelTables.levelCode(4)) return Outcome::LevelCode;
  return Outcome::Unknown;
}

TEST(CollectingTest, SurpriseOutcomesChangeExactlyAtTheirBounds) {
  // The shares out of 36 fall by one each time: 8, 7, 6, 5, 4, 3, 2 and 1, which add up to the
  // bounds 8, 15, 21, 26, 30, 33 and 35.
  const float bounds[] = {8.0f / 36,  15.0f / 36, 21.0f / 36, 26.0f / 36,
                          30.0f / 36, 33.0f / 36, 35.0f / 36};
  const Outcome order[] = {Outcome::Points,    Outcome::Energy,   Outcome::Zap,
                           Outcome::Money,     Outcome::Time,     Outcome::Exit,
                           Outcome::OutOfTime, Outcome::LevelCode};
  EXPECT_EQ(surpriseOutcome(0.0f), Outcome::Points);
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    // A draw equal to a bound still belongs to the outcome below it; the very next float already
    // gives the following one. For k = 0, 8/36 gives Points and the float after it Energy.
    EXPECT_EQ(surpriseOutcome(bounds[k]), order[k]);
    EXPECT_EQ(surpriseOutcome(std::nextafter(bounds[k], 1.0f)), order[k + 1]);
  }
  // The largest float below 1 must still land in the last share.
  EXPECT_EQ(surpriseOutcome(std::nextafter(1.0f, 0.0f)), Outcome::LevelCode);
}

TEST(CollectingTest, SurpriseSoundsAndPopups) {
  struct Case {
    float draw;
    std::vector<std::string> effects, voices;
    bool popup;
    const char* text;
  };
  // One draw from inside each share: 0.3 x 36 = 10.8 lies between 8 and 15, so Energy; 0.95 x 36 =
  // 34.2 lies between 33 and 35, so time runs out, without sound or popup.
  const Case cases[] = {
      {0.1f, {"CollectSurprise"}, {}, true, "10000"},
      {0.3f, {"CollectSurprise"}, {"Energy"}, true, "Energy"},
      {0.5f, {"Zap"}, {}, false, ""},
      {0.65f, {"CollectSurprise"}, {}, true, "$ 50"},
      {0.8f, {"CollectSurprise"}, {"Time"}, true, "Time"},
      {0.87f, {"CollectSurprise"}, {}, false, ""},
      {0.95f, {}, {}, false, ""},
      {0.99f, {"CollectSurprise"}, {}, true, "9KFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Playfield f;
    f.state.level = 5;
    f.place(*f.gam.Surprise, 0, 0);
    f.script.random.script({c.draw});
    collectItems(f.gam);
    EXPECT_EQ(f.effects(), c.effects);
    EXPECT_EQ(f.voices(), c.voices);
    EXPECT_EQ(f.gam.Points->visible, c.popup);
    if (c.popup) {
      EXPECT_EQ(f.gam.Points->text(), c.text);
    }
  }
}

TEST(CollectingTest, SurpriseInTheFinalSectionGivesPointsForTimeAndPlacesTheExitInTheFence) {
  Playfield f;
  f.state.section = 10;
  f.play.timeLeft = 17;
  f.place(*f.gam.Surprise, 0, 0);
  // This draw would refill the time in an ordinary section; in section 10 it gives 100000 points,
  // leaves the clock at 17 and speaks no "Time".
  f.script.random.script({0.8f});
  collectItems(f.gam);
  EXPECT_EQ(f.state.score, 100000);
  EXPECT_EQ(f.play.timeLeft, 17);
  EXPECT_EQ(f.gam.Points->text(), "100000");
  EXPECT_TRUE(f.voices().empty());

  // Moving the background off its place shows that the exit is placed relative to it and not to
  // the screen.
  f.gam.Background[0]->left = -300;
  f.gam.Background[0]->top = 40;
  f.place(*f.gam.Surprise, 0, 0);
  // The first draw picks the exit, the next two its place across and down: -300 + 384 = 84 and 40
  // + 96 = 136.
  f.script.random.script({0.87f, 0.5f, 0.125f});
  collectItems(f.gam);
  EXPECT_TRUE(f.gam.Exit->visible);
  EXPECT_EQ(f.gam.Exit->left, -300 + 0.5f * 768);
  EXPECT_EQ(f.gam.Exit->top, 40 + 0.125f * 768);
}

TEST(CollectingTest, SurpriseExitJumpsBesideTheFigureAlreadyOpen) {
  Playfield f;
  f.gam.Exit->visible = true;
  // The key lies out of reach, so it can only vanish because the surprise has opened the exit
  // without it.
  f.place(*f.gam.Key, 400, 400);
  f.place(*f.gam.Surprise, 3, 3);
  f.script.random.script({0.87f});
  collectItems(f.gam);
  EXPECT_EQ(f.gam.Exit->left, f.gam.Player->left - 96);
  EXPECT_EQ(f.gam.Exit->top, f.gam.Player->top - 96);
  EXPECT_EQ(f.gam.Exit->picture().name, "Exit1");
  EXPECT_EQ(f.gam.picKey->picture.name, "Key");
  EXPECT_TRUE(f.play.keyFound);
  EXPECT_FALSE(f.gam.Key->visible);
}

TEST(CollectingTest, LevelCodeSurpriseIsPointsInTheFirstLevel) {
  for (std::int16_t level : {1, 4}) {
    SCOPED_TRACE(level);
    Playfield f;
    f.state.level = level;
    f.place(*f.gam.Surprise, 0, 0);
    f.script.random.script({0.99f});
    collectItems(f.gam);
    EXPECT_EQ(f.state.score, level == 1 ? 100000 : 0);
    EXPECT_EQ(f.gam.Points->text(), level == 1 ? "100000" : "M5XC");
  }
}

TEST(CollectingTest, SpecialItems) {
  Playfield f;
  f.state.energy = 12;
  f.play.timeLeft = 3;
  f.play.sectionSize = 1440;
  f.vorlak(0, 300, 300, 8);

  f.place(*f.gam.ZapFlash, 0, 0);
  collectItems(f.gam);
  EXPECT_EQ(f.effects(), std::vector<std::string>{"Zap"});
  // The zap reaches a Vorlak 300 pixels away in both directions and takes its strength from 8 to
  // 6.
  EXPECT_EQ(f.play.vorlakStrength[0], 6);
  EXPECT_FALSE(f.gam.Points->visible);
  EXPECT_FALSE(f.gam.ZapFlash->visible);

  // Clearing the log here keeps the zap out of the sounds compared at the end, which leaves one
  // for each of the four items still to come.
  f.game.audio.log.clear();
  f.place(*f.gam.Treasure, 0, 0);
  collectItems(f.gam);
  EXPECT_EQ(f.state.money, 1050);
  EXPECT_EQ(f.gam.lblMny->twin()->text(), "1050");
  EXPECT_EQ(f.gam.Points->text(), "$ 50");

  f.place(*f.gam.RedCross, 0, 0);
  collectItems(f.gam);
  EXPECT_EQ(f.state.energy, 100);
  EXPECT_EQ(f.gam.Points->text(), "Energy");

  f.place(*f.gam.Clock, 0, 0);
  collectItems(f.gam);
  // Size 1440: 240 / sqrt(1000) x sqrt(1440) = 288 s, to whole quarter minutes 19 x 15 = 285 s.
  EXPECT_EQ(f.play.timeLeft, 285);
  EXPECT_EQ(f.gam.Points->text(), "Time");

  f.place(*f.gam.Key, 0, 0);
  collectItems(f.gam);
  EXPECT_TRUE(f.play.keyFound);
  EXPECT_EQ(f.gam.Exit->picture().name, "Exit1");
  EXPECT_EQ(f.gam.picKey->picture.name, "Key");
  EXPECT_EQ(f.gam.Points->text(), "Key");
  EXPECT_EQ(f.effects(), std::vector<std::string>(4, "CollectSurprise"));
  EXPECT_EQ(f.voices(), (std::vector<std::string>{"Energy", "Time"}));
  for (ui::Image* item : {f.gam.Treasure, f.gam.RedCross, f.gam.Clock, f.gam.Key})
    EXPECT_FALSE(item->visible) << item->name();
}

// Everything on the figure at once is collected in one order: the objects, the surprise, the
// zap flash, the treasure, the red cross, the clock, the heart and the key; the key's popup stays.
TEST(CollectingTest, EverythingTouchedInOneTickInItsOrder) {
  Playfield f;
  f.state.energy = 30;
  f.object(0, kStar, 0, 0);
  for (ui::Image* item : f.gam.specialItems()) f.place(*item, 2, 2);
  f.place(*f.gam.Key, 4, 4);
  f.script.random.script({0.1f});  // the surprise's 10000 points
  collectItems(f.gam);
  EXPECT_EQ(f.effects(),
            (std::vector<std::string>{"CollectStar", "CollectSurprise", "Zap", "CollectSurprise",
                                      "CollectSurprise", "CollectSurprise", "CollectSurprise",
                                      "CollectSurprise"}));
  EXPECT_EQ(f.voices(), (std::vector<std::string>{"Energy", "Time"}));
  // 1000 for the star and 10000 from the surprise. The other items add nothing to the score.
  EXPECT_EQ(f.state.score, 11000);
  EXPECT_EQ(f.state.money, 1050);
  EXPECT_EQ(f.state.energy, 100);
  EXPECT_EQ(f.state.range, 999);
  EXPECT_EQ(f.gam.Points->text(), "Key");
}

TEST(CollectingTest, GingerbreadHeartPerfectsTheWeapon) {
  Playfield f;
  f.place(*f.gam.Lebkuchenherz, 0, 0);
  collectItems(f.gam);
  EXPECT_EQ(f.effects(), std::vector<std::string>{"CollectSurprise"});
  EXPECT_EQ(f.state.efficiency, 99);
  EXPECT_EQ(f.state.power, 99);
  EXPECT_EQ(f.state.range, 999);
  EXPECT_EQ(f.state.reloadTime, 0);
  EXPECT_EQ(f.gam.lblEff->twin()->text(), "99");
  EXPECT_EQ(f.gam.lblPow->twin()->text(), "99");
  EXPECT_EQ(f.gam.lblRng->twin()->text(), "999");
  // The separator comes from the system, so the expected text holds under any regional setting.
  EXPECT_EQ(f.gam.lblRld->twin()->text(), "0" + systemDecimalSeparator() + "00");
  EXPECT_FALSE(f.gam.Points->visible);

  // The new range reaches a Vorlak 999 pixels from the figure's edge.
  f.vorlak(0, 0, 1031);
  shoot(f.gam);
  // Reloading is the sign that a shot went off, even with a reload time of 0.
  EXPECT_TRUE(f.play.weaponReloading);
}

TEST(CollectingTest, PopupRisesGrowsFadesAndGoesIn17Steps) {
  Playfield f;
  showPopupAboveFigure(f.gam, "500");
  ui::Label& points = *f.gam.Points;
  EXPECT_EQ(points.font().points, 10);
  EXPECT_EQ(points.color(), ui::colors::kWhite);
  EXPECT_EQ(points.left, f.gam.Player->left - (points.width - 32) / 2);
  EXPECT_EQ(points.top, f.gam.Player->top - points.height);
  // Kept from the start because the popup rises from here, while its left edge stays put although
  // the text grows.
  const float left = points.left, top = points.top;
  for (int k = 0; k < 16; ++k) {
    f.game.advance(40);
    SCOPED_TRACE(k);
    EXPECT_EQ(f.play.popupStep, k + 1);
    EXPECT_EQ(points.font().points, 11 + k);
    EXPECT_EQ(points.top, top - 2 * (k + 1));
    EXPECT_EQ(points.left, left);
    // The grey falls by 15 a step, from 240 at k = 0 to 15 at k = 15, while the font goes from 11
    // to 26 points.
    auto grey = static_cast<std::uint8_t>(240 - 15 * k);
    EXPECT_EQ(points.color(), ui::rgb(grey, grey, grey));
    EXPECT_TRUE(points.visible);
  }
  EXPECT_EQ(points.font().points, 26);
  EXPECT_EQ(points.top, top - 32);
  // The 17th step only hides the label and stops its timer.
  f.game.advance(40);
  EXPECT_FALSE(points.visible);
  EXPECT_FALSE(f.gam.tmrScr->enabled());
}

TEST(CollectingTest, PopupCentredOnAnImageAndRestartedByTheNext) {
  Playfield f;
  ui::Image& vorlak = f.vorlak(3, 100, -50);
  showPopupAboveFigure(f.gam, "100");
  // Five steps pass, so the first popup is partly grown, raised and faded; the second must reset
  // step, font and colour and not carry on from there.
  f.game.advance(200);
  showPopupOn(f.gam, vorlak, "12345");
  ui::Label& points = *f.gam.Points;
  EXPECT_EQ(f.play.popupStep, 0);
  EXPECT_EQ(points.font().points, 10);
  EXPECT_EQ(points.color(), ui::colors::kWhite);
  EXPECT_EQ(points.left, vorlak.left - (points.width - 32) / 2);
  // On an image the popup is centred in height as well, whereas over the figure it sits wholly
  // above.
  EXPECT_EQ(points.top, vorlak.top - (points.height - 32) / 2);
  f.game.advance(17 * 40);
  EXPECT_FALSE(points.visible);
}

}  // namespace
}  // namespace skarrow
