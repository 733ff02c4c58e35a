/*
 * Checks how Vorlaks and insects move and hurt the figure, with the random numbers scripted. A
 * test places the creatures around the figure, queues the draws in the order the code is to take
 * them, makes one move and compares positions and energy with values worked out by hand. The queue
 * ends in kSentinel, from which drawsTaken tells how many draws were used. That count matters as
 * much as the positions, because one draw too many or too few would shift the values for whatever
 * moves next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawCount.h"
#include "PlayfieldFixture.h"
#include "game/PlayRules.h"

namespace skarrow {
namespace {

using testing::drawsTaken;
using testing::kSentinel;
using testing::Playfield;

// Vorlak i at (dx, dy) from the figure, with a maximum strength of 10.
ui::Image& seeing(Playfield& field, int i, float dx, float dy, float maxStep, float sight,
                  float strength = 10) {
  // The strength given here also sets the maximum. The current strength is overwritten afterwards,
  // so a smaller value makes a wounded Vorlak.
  ui::Image& vorlak = field.vorlak(i, dx, dy, 10);
  field.play.vorlakMaxStep[i] = maxStep;
  field.play.vorlakSight[i] = sight;
  field.play.vorlakStrength[i] = strength;
  return vorlak;
}

// One Vorlak near the figure at home (496, 304); strength out of a maximum of 10.
TEST(VorlakTest, SightStepWalkAndBite) {
  const double root75 = std::sqrt(0.75);
  struct Case {
    const char* what;
    float offsetX, offsetY;  // from the figure
    float maxStep, sight, strength;
    float stepDraw, biteDraw;
    double step;  // the step drawn, when it sees the figure
    bool walks;   // else it bites, when it sees the figure
    int draws;
  };
  // The step is draw x maxStep x sqrt(1 - (1 - strength / 10)^2) x sqrt(1 - (distance / sight)^2).
  // At distance 500 and sight 1000 the last factor is root 0.75; strength 7.5 gives the 1 -
  // 0.0625. It bites when the distance less the step is under 24: 25 - 1.02 = 23.98 bites, while
  // exactly 24 still walks.
  const Case cases[] = {
      {"at the figure it bites, dividing by nothing", 0, 0, 8, 1000, 10, 0.5f, 0.8f, 4, false, 2},
      {"exactly at its sight it sees nothing", 30, 40, 8, 50, 10, 0.5f, 0.8f, 0, false, 0},
      {"far, fit: up to 8 x root 0.75", -300, 400, 8, 1000, 10, 0.999f, 0.8f, 0.999 * 8 * root75,
       true, 1},
      {"zapped once: slower", 500, 0, 8, 1000, 7.5f, 0.5f, 0.8f,
       0.5 * 8 * std::sqrt(1 - 0.0625) * root75, true, 1},
      {"zapped once: a weaker bite", 0, 10, 8, 1000, 7.5f, 0.3f, 0.9f,
       0.3 * 8 * std::sqrt(1 - 0.0625) * std::sqrt(1 - 0.0001), false, 2},
      {"23.5 away counts 24: a still step walks", 23.5f, 0, 8, 1000, 10, 0, 0.8f, 0, true, 1},
      {"25 away, a step just under 1 walks", 15, 20, 2, 32767, 10, 0.5f, 0.8f,
       std::sqrt(1 - std::pow(25.0 / 32767, 2)), true, 1},
      {"25 away, a step of 1.02 bites", 15, 20, 2, 32767, 10, 0.51f, 0.8f,
       1.02 * std::sqrt(1 - std::pow(25.0 / 32767, 2)), false, 2},
  };
  for (const Case& c : cases) {
    Playfield field;
    const float left = kHomeLeft + c.offsetX, top = kHomeTop + c.offsetY;
    ui::Image& vorlak = seeing(field, 0, c.offsetX, c.offsetY, c.maxStep, c.sight, c.strength);
    field.script.random.script({c.stepDraw, c.biteDraw, kSentinel});
    moveVorlaks(field.gam);

    // A Vorlak that doesn't see the figure takes no draw, one that walks takes only the step draw,
    // and one that bites takes a second for the bite.
    const bool sees = c.draws > 0;
    // Offsets are rounded half to even, so 23.5 counts as 24. The direction comes from these
    // rounded offsets, but the step is added to the unrounded position.
    const double dx = std::nearbyint(-c.offsetX), dy = std::nearbyint(-c.offsetY);
    const double dist = std::hypot(dx, dy);
    if (sees) {
      EXPECT_NEAR(field.script.play.vorlakStep[0], c.step, 1e-5) << c.what;
    }
    EXPECT_NEAR(vorlak.left, c.walks && dist > 0 ? left + c.step * dx / dist : left, 1e-4)
        << c.what;
    EXPECT_NEAR(vorlak.top, c.walks && dist > 0 ? top + c.step * dy / dist : top, 1e-4) << c.what;
    // A bite costs up to a hundredth of the current strength: a draw of 0.8 at strength 10 takes
    // 0.08.
    const double bite = sees && !c.walks ? c.biteDraw * 0.01 * c.strength : 0;
    EXPECT_NEAR(field.script.game.energy, 100 - bite, 1e-5) << c.what;
    EXPECT_EQ(drawsTaken(field.script.random, 2), c.draws) << c.what;
  }
}

TEST(VorlakTest, DrawsGoInSlotOrderAndHiddenSlotsTakeNone) {
  Playfield field;
  seeing(field, 0, 5, 0, 4, 1000);  // in contact
  seeing(field, 1, 200, 0, 4, 1000).visible = false;
  ui::Image& walker = seeing(field, 2, 0, 600, 4, 1000);
  // Slot 0 takes 0.1 for its step and 0.2 for its bite, and slot 2 walks with 0.5. A draw spent on
  // hidden slot 1 would leave the walker with the sentinel.
  field.script.random.script({0.1f, 0.2f, 0.5f, kSentinel});
  moveVorlaks(field.gam);
  EXPECT_FLOAT_EQ(field.script.game.energy, 100 - 0.2f * 0.01f * 10);
  EXPECT_NEAR(walker.top, kHomeTop + 600 - 0.5 * 4 * 0.8, 1e-4);  // nearness root 0.64
  EXPECT_EQ(field.gam.Vorlak[1]->left, kHomeLeft + 200);
  EXPECT_EQ(drawsTaken(field.script.random, 3), 3);
}

// Insects aim at the figure's centre (512, 320).
TEST(VorlakTest, InsectsFlickerJitterFlyAndSting) {
  struct Case {
    const char* what;
    float x1, y1;
    std::initializer_list<float> draws;
    int green;
    float x1After, y1After, x2After, y2After;
    float energyAfter;
  };
  // The draws go to green (128 + 128 x draw), the jitter in x and y, and the far end in x and y (6
  // x draw - 3 from the first end). Below 16 from the centre one more draw is the energy lost to
  // the sting. Otherwise two draws scale the flight, up to 10 along the direction, and two more
  // place the far end again. From 20 away, x moves by -0.6 x 10 x 0.5 = -3.
  const Case cases[] = {
      // dist 0: flung by up to 2000 pixels per axis, then stings.
      {"on the centre",
       512,
       320,
       {0.5f, 0.75f, 0.25f, 0.5f, 0, 0.6f},
       192,
       1512,
       -680,
       1512,
       -683,
       99.4f},
      {"15 away stings",
       521,
       332,
       {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f},
       128,
       521,
       332,
       521,
       332,
       99.75f},
      // dist 20, measured before the jitter: the flight keeps the first direction (-12, -16).
      {"20 away flies",
       524,
       336,
       {0, 0.6f, 0.3f, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f, 1 / 6.0f},
       128,
       524 + 0.6f * 4000 / 21 - 2000.0f / 21 - 3,
       336 + 0.3f * 4000 / 21 - 2000.0f / 21 - 2,
       524 + 0.6f * 4000 / 21 - 2000.0f / 21 - 3,
       336 + 0.3f * 4000 / 21 - 2000.0f / 21 - 4,
       100},
      {"exactly 16 away flies",
       512,
       336,
       {0.999f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
       255,
       512,
       331,
       512,
       331,
       100},
  };
  for (const Case& c : cases) {
    Playfield field;
    ui::Line& insect = *field.gam.Insect[7];
    insect.visible = true;
    insect.x1 = c.x1;
    insect.y1 = c.y1;
    // The second call adds the sentinel behind the case's own draws, so these must be queued
    // first.
    field.script.random.script(c.draws);
    field.script.random.script({kSentinel});
    moveInsects(field.gam);
    EXPECT_EQ(insect.color, ui::rgb(0, static_cast<std::uint8_t>(c.green), 0)) << c.what;
    EXPECT_NEAR(insect.x1, c.x1After, 1e-3) << c.what;
    EXPECT_NEAR(insect.y1, c.y1After, 1e-3) << c.what;
    EXPECT_NEAR(insect.x2, c.x2After, 1e-3) << c.what;
    EXPECT_NEAR(insect.y2, c.y2After, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(field.script.game.energy, c.energyAfter) << c.what;
    EXPECT_EQ(drawsTaken(field.script.random, 0), 0) << c.what;  // all its draws, no more
  }
}

TEST(VorlakTest, NothingVisibleNothingHappens) {
  Playfield field;
  // Fifty slots count as part of the section, yet none is visible, so the sentinel must remain
  // untouched.
  field.script.play.vorlakCount = 50;
  field.script.random.script({kSentinel});
  moveVorlaks(field.gam);
  moveInsects(field.gam);
  EXPECT_EQ(field.script.game.energy, 100);
  EXPECT_EQ(drawsTaken(field.script.random, 0), 0);
}

}  // namespace
}  // namespace skarrow
