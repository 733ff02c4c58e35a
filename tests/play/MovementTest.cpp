#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "game/PlayRules.h"

namespace skarrow {
namespace {

using testing::Playfield;

// The order matches the parameters of hold(). Facings go clockwise too, from 0 for north over 2
// for east to 7 for north-west.
struct Arrows {
  bool up, right, down, left;
};
constexpr Arrows kNone{false, false, false, false};
constexpr Arrows kUp{true, false, false, false};

// Expected pixels per tick, a quarter circle over the energy: flat near 100, steep near 0. Energy
// 100 gives 10, 50 gives 10 * sqrt(0.75) = 8.66 and 20 gives 10 * sqrt(1 - 0.64) = 6.
double speedAt(double energy) { return 10 * std::sqrt(1 - std::pow((100 - energy) / 100, 2)); }

TEST(MovementTest, SpeedEnergyStepsAndFacingOfOneTick) {
  // d10 is the part of a 10-pixel diagonal step on each axis, 7.07, so a diagonal is as long as a
  // straight step.
  const double full = 10, half = speedAt(50), d10 = 10 * std::sqrt(2.0) / 2;
  struct Case {
    const char* what;
    float energy;
    Arrows arrows;
    double dLeft, dTop;
    int facing;
    double energyAfter;
    int walkPeriod;
  };
  // Opposite arrows leave the figure in place but still turn it: south wins over north, west over
  // east. With up, right and down, the north-east and south-east steps are both taken; their
  // vertical parts cancel and the figure goes 14.14 pixels east. Standing at 50 recovers 0.0866.
  // From 99.95 the gain of about 0.1 would pass 100, so the result is 100, while 99.85 reaches
  // about 99.95.
  const Case cases[] = {
      {"full energy walking north", 100, kUp, 0, -full, 0, 99.9, 100},
      {"half energy north-east",
       50,
       {true, true, false, false},
       half * std::sqrt(2.0) / 2,
       -half * std::sqrt(2.0) / 2,
       1,
       50 - half * half / 1000,
       115},
      {"up and down cancel out", 100, {true, false, true, false}, 0, 0, 4, 99.9, 100},
      {"left and right cancel out", 100, {false, true, false, true}, 0, 0, 6, 99.9, 100},
      {"up, right and down: two diagonals",
       100,
       {true, true, true, false},
       2 * d10,
       0,
       3,
       99.9,
       100},
      {"standing recovers", 50, kNone, 0, 0, 5, 50 + std::sqrt(0.75) / 10, 0},
      {"standing near full becomes full", 99.95f, kNone, 0, 0, 5, 100, 0},
      {"standing at 99.85 still recovers by the curve", 99.85f, kNone, 0, 0, 5,
       99.85 + std::sqrt(1 - 0.0015 * 0.0015) / 10, 0},
      {"energy 20 walking south: 1000 / 6 rounds to 167",
       20,
       {false, false, true, false},
       0,
       6,
       4,
       20 - 0.036,
       167},
  };
  for (const Case& c : cases) {
    Playfield field;
    field.script.game.energy = c.energy;
    // Standing must leave the facing alone. No walking case expects 5, so a facing that was not
    // updated would show.
    field.script.play.facing = 5;
    field.hold(c.arrows.up, c.arrows.right, c.arrows.down, c.arrows.left);
    movePlayer(field.gam);
    EXPECT_NEAR(field.gam.Player->left, kHomeLeft + c.dLeft, 1e-4) << c.what;
    EXPECT_NEAR(field.gam.Player->top, kHomeTop + c.dTop, 1e-4) << c.what;
    EXPECT_EQ(field.script.play.facing, c.facing) << c.what;
    // Held arrows count as walking even when they cancel out: speed and energy cost are then those
    // of a real step.
    const bool walking = c.arrows.up || c.arrows.right || c.arrows.down || c.arrows.left;
    EXPECT_NEAR(field.script.play.speed, walking ? speedAt(c.energy) : 0, 1e-5) << c.what;
    EXPECT_NEAR(field.script.game.energy, c.energyAfter, 2e-5) << c.what;
    EXPECT_EQ(field.gam.tmrPlyMov->interval(), c.walkPeriod) << c.what;
  }
}

TEST(MovementTest, StandingAtFullEnergyIsExactlyFullAndWalkingNeverEmptiesIt) {
  Playfield field;
  field.script.game.energy = 99.95f;
  movePlayer(field.gam);
  EXPECT_EQ(field.script.game.energy, 100.0f);

  // For a tiny energy e the cost is close to 0.002 * e, so a tick takes a fifth of a percent of
  // what is left. After 1000 ticks about 0.000135 of the 0.001 remains.
  field.script.game.energy = 0.001f;
  field.hold(true, false, false, false);
  for (int tick = 0; tick < 1000; ++tick) movePlayer(field.gam);
  EXPECT_GT(field.script.game.energy, 0.0f);
}

// The walking pictures step once per 100 ms at full speed although every 40-ms tick sets the
// period again.
TEST(MovementTest, WalkingPicturesStepWhileTheTicksGoOn) {
  // Eleven ticks make 440 ms, room for four firings at 100 ms, hence the first picture and four
  // changes. If setting the period restarted the count, the timer would never fire, because 40 ms
  // is shorter than 100.
  Playfield field;
  field.hold(true, false, false, false);
  std::vector<std::string> shown;
  for (int tick = 0; tick < 11; ++tick) {
    movePlayer(field.gam);
    field.game.advance(40);
    if (shown.empty() || shown.back() != field.gam.Player->picture().name)
      shown.push_back(field.gam.Player->picture().name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"PlayerNorth0", "PlayerNorth1", "PlayerNorth0",
                                             "PlayerNorth2", "PlayerNorth0"}));
}

// Five seconds of walking north on the running clock, from energies where the period of the
// walking pictures changes seldom (100) to where it changes every few ticks (10, 5): the pictures
// change once per 1000 / speed ms all along. The expected count adds up the share of a step each
// tick's period gives its 40 ms, the energy falling by the walking cost tick by tick; the firings
// fall on whole periods, so the count lies within one of that sum.
TEST(MovementTest, WalkingPicturesChangeOncePerStepAtEveryEnergy) {
  for (float start : {100.0f, 50.0f, 20.0f, 10.0f, 5.0f}) {
    Playfield field(0);
    field.play.timeLeft = 200;
    field.script.game.energy = start;
    field.hold(true, false, false, false);
    int changes = 0;
    std::string shown = field.gam.Player->picture().name;
    for (int tick = 1; tick <= 125; ++tick) {
      field.game.advance(40);
      // One look per tick misses no change, as the shortest period, 100 ms, is longer than a tick.
      if (field.gam.Player->picture().name != shown) ++changes;
      shown = field.gam.Player->picture().name;
    }
    // The period set by tick k holds until tick k + 1; the walk starts at tick 1.
    double energy = start, steps = 0;
    for (int tick = 1; tick < 125; ++tick) {
      const double speed = speedAt(energy);
      energy -= speed * speed / 1000;
      // At energy 5 the speed is 3.12 and the period 320 ms, so a tick adds 40 / 320 = 0.125 of a
      // step; at 100 it adds 0.4. The loop stops at 124 because the period set by tick 125 gets no
      // time to run.
      steps += 40 / std::nearbyint(1000 / speed);
    }
    EXPECT_NEAR(changes, steps, 1.0) << start;
    EXPECT_GT(changes, 0) << start;
  }
}

// The facing is that of the last diagonal movePlayer tries, so up, down and left end at
// north-west, 7. animateWalk prefers the southern diagonal and shows south-west for the same
// arrows. The picture therefore cannot be derived from the facing.
TEST(MovementTest, WalkingPictureFollowsItsOwnOrderOfTheRules) {
  struct Case {
    Arrows arrows;
    int movedFacing;
    const char* picture;  // walkFrame 0 shows step 1
  };
  const Case cases[] = {
      {kUp, 0, "PlayerNorth1"},
      {{true, true, true, true}, 7, "PlayerSouthWest1"},
      {{true, false, true, true}, 7, "PlayerSouthWest1"},
      {{true, true, true, false}, 3, "PlayerSouthEast1"},
      {{false, false, true, true}, 5, "PlayerSouthWest1"},
      {{true, true, false, false}, 1, "PlayerNorthEast1"},
  };
  for (const Case& c : cases) {
    Playfield field;
    field.hold(c.arrows.up, c.arrows.right, c.arrows.down, c.arrows.left);
    movePlayer(field.gam);
    EXPECT_EQ(field.script.play.facing, c.movedFacing) << c.picture;
    field.script.play.walkFrame = 0;
    animateWalk(field.gam);
    EXPECT_EQ(field.gam.Player->picture().name, c.picture);
  }
}

// walkFrame counts 0 to 3 and starts over, showing steps 1, 0, 2, 0. The sixth call, without
// arrows, keeps the picture but still counts on, so walkFrame ends at 2.
TEST(MovementTest, WalkFramesRunOneZeroTwoZeroAndAdvanceWithoutArrows) {
  Playfield field;
  field.hold(false, false, false, true);
  std::vector<std::string> shown;
  for (int step = 0; step < 5; ++step) {
    animateWalk(field.gam);
    shown.push_back(field.gam.Player->picture().name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"PlayerWest1", "PlayerWest0", "PlayerWest2",
                                             "PlayerWest0", "PlayerWest1"}));
  field.hold(false, false, false, false);
  animateWalk(field.gam);
  EXPECT_EQ(field.gam.Player->picture().name, "PlayerWest1");  // stays as it was
  EXPECT_EQ(field.script.play.walkFrame, 2);
}

// The fence of the final section: the 800-pixel frame Background(0) at (100, 100) keeps the
// figure's corner within 100..868 on both axes. Full energy: steps of 10 and 7.07 pixels.
TEST(MovementTest, FinalSectionRefusesWholeStepsAcrossTheFence) {
  const double d = 10 * std::sqrt(2.0) / 2;
  struct Case {
    const char* what;
    int section;
    float left, top;
    Arrows arrows;
    double dLeft, dTop;
    int facing;
  };
  // The limits themselves are allowed: 110 - 10 = 100 is taken, but 103 - 10 = 93 is refused
  // whole, not cut to 3 pixels. A diagonal fails on both axes if one would cross, as 105 - 7.07 =
  // 97.93. Each diagonal is judged alone, so from 104 the north-east step fails and the south-east
  // one is taken.
  const Case cases[] = {
      {"3 pixels below the top, walking north", 10, 400, 103, kUp, 0, 0, 0},
      {"exactly 10 below the top reaches it", 10, 400, 110, kUp, 0, -10, 0},
      {"the same outside the final section", 9, 400, 103, kUp, 0, -10, 0},
      {"near the right side, walking east", 10, 863, 400, {false, true, false, false}, 0, 0, 2},
      {"north-east refused by the top alone", 10, 400, 105, {true, true, false, false}, 0, 0, 1},
      {"south-west refused by the left alone", 10, 105, 400, {false, false, true, true}, 0, 0, 5},
      {"north-east refused, south-east taken", 10, 400, 104, {true, true, true, false}, d, d, 3},
      {"both diagonals refused by the right side",
       10,
       862,
       400,
       {true, true, true, false},
       0,
       0,
       3},
      {"north-west at the corner", 10, 100, 100, {true, false, false, true}, 0, 0, 7},
  };
  for (const Case& c : cases) {
    Playfield field;
    field.script.game.section = static_cast<std::int16_t>(c.section);
    ui::Shape& fence = *field.gam.Background[0];
    fence.left = 100;
    fence.top = 100;
    field.gam.Player->left = c.left;
    field.gam.Player->top = c.top;
    field.hold(c.arrows.up, c.arrows.right, c.arrows.down, c.arrows.left);
    movePlayer(field.gam);
    EXPECT_NEAR(field.gam.Player->left, c.left + c.dLeft, 1e-4) << c.what;
    EXPECT_NEAR(field.gam.Player->top, c.top + c.dTop, 1e-4) << c.what;
    // A refused step still turns the figure.
    EXPECT_EQ(field.script.play.facing, c.facing) << c.what;
  }
}

TEST(MovementTest, ViewFollowsOnlyWhenTheFigureLeavesTheScrollBox) {
  struct Case {
    int scrolling;
    float left, top;
    float dx, dy;  // how far the scene moves back; 0, 0 when the view stays
    bool recentred;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, false},
      {0, 992, 608, 0, 0, false},
      {0, 992.5f, 300, 496, -4, true},
      {0, 500, -0.5f, 4, -304, true},
      {1, 124, 532, 0, 0, false},
      {1, 123.9f, 300, -372, -4, true},
      {1, 300, 532.5f, -196, 228, true},
      {2, 744, 152, 0, 0, false},
      {2, 745, 457, 249, 153, true},
      {3, 372, 380, 0, 0, false},
      {3, 620.5f, 300, 124, -4, true},
      {4, 496, 304, 0, 0, false},
      {4, 496.4f, 304, 0, 0, true},
      {4, 498.5f, 301.5f, 2, -2, true},
      {4, 499.5f, 306.5f, 4, 2, true},
  };
  for (const Case& c : cases) {
    Playfield field;
    field.script.settings.scrolling = static_cast<std::int16_t>(c.scrolling);
    field.gam.Player->left = c.left;
    field.gam.Player->top = c.top;
    field.gam.Exit->left = 1000;
    field.gam.Exit->top = 1000;
    recentreView(field.gam);
    const std::string what = "scrolling " + std::to_string(c.scrolling) + " at " +
                             std::to_string(c.left) + ", " + std::to_string(c.top);
    EXPECT_EQ(field.gam.Player->left, c.recentred ? kHomeLeft : c.left) << what;
    EXPECT_EQ(field.gam.Player->top, c.recentred ? kHomeTop : c.top) << what;
    EXPECT_EQ(field.gam.Exit->left, 1000 - c.dx) << what;
    EXPECT_EQ(field.gam.Exit->top, 1000 - c.dy) << what;
  }
}

TEST(MovementTest, RecentringMovesTheSceneButNotTheHiddenVorlaksAndObjects) {
  Playfield field;
  FrmGam& gam = field.gam;
  field.script.settings.scrolling = 4;
  gam.Player->left = kHomeLeft + 10;
  gam.Player->top = kHomeTop - 20;  // the scene moves by (-10, +20)
  auto place = [](ui::Item& item, bool visible) {
    item.visible = visible;
    item.left = 100;
    item.top = 100;
  };
  place(*gam.Vorlak[0], true);
  place(*gam.Vorlak[1], false);
  place(*gam.Object[0], true);
  place(*gam.Object[283], false);
  // These items, the key and the frames move even while hidden, unlike Vorlaks and objects.
  for (ui::Image* item : gam.specialItems()) place(*item, false);
  place(*gam.Key, false);
  place(*gam.Exit, true);
  place(*gam.Points, true);
  for (ui::Shape* frame : gam.Background) place(*frame, true);
  for (ui::Line* insect : {gam.Insect[0], gam.Insect[99]}) {
    insect->x1 = 50, insect->y1 = 60, insect->x2 = 52, insect->y2 = 58;
  }
  gam.Insect[0]->visible = true;
  gam.Ray->x1 = 1, gam.Ray->y1 = 2, gam.Ray->x2 = 3, gam.Ray->y2 = 4;

  recentreView(gam);

  auto at = [](const ui::Item& item) { return std::vector<float>{item.left, item.top}; };
  const std::vector<float> moved{90, 120}, stayed{100, 100};
  EXPECT_EQ(at(*gam.Vorlak[0]), moved);
  EXPECT_EQ(at(*gam.Vorlak[1]), stayed);
  EXPECT_EQ(at(*gam.Object[0]), moved);
  EXPECT_EQ(at(*gam.Object[283]), stayed);
  for (ui::Image* item : gam.specialItems()) EXPECT_EQ(at(*item), moved) << item->name();
  EXPECT_EQ(at(*gam.Key), moved);
  EXPECT_EQ(at(*gam.Exit), moved);
  EXPECT_EQ(at(*gam.Points), moved);
  for (ui::Shape* frame : gam.Background) EXPECT_EQ(at(*frame), moved) << frame->name();
  for (ui::Line* insect : {gam.Insect[0], gam.Insect[99]})  // shrunk to a dot, seen or not
    EXPECT_EQ((std::vector<float>{insect->x1, insect->y1, insect->x2, insect->y2}),
              (std::vector<float>{40, 80, 40, 80}));
  // The ray keeps its length and slope, since both ends move alike.
  EXPECT_EQ((std::vector<float>{gam.Ray->x1, gam.Ray->y1, gam.Ray->x2, gam.Ray->y2}),
            (std::vector<float>{-9, 22, -7, 24}));
}

}  // namespace
}  // namespace skarrow
