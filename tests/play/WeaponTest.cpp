#include <gtest/gtest.h>

#include <cmath>

#include "PlayfieldFixture.h"
#include "game/PlayRules.h"
#include "game/WeaponMath.h"

namespace skarrow {
namespace {

using testing::Playfield;

TEST(WeaponMathTest, FalloffOverTheRangeByEfficiency) {
  struct Case {
    int efficiency;
    double at16, at40, at80, at120;
  };
  const Case cases[] = {
      {3, 0.032, 0.025, 0.018, 0.011},
      {30, 0.324, 0.255, 0.181, 0.118},
      {60, 0.662, 0.541, 0.399, 0.263},
      {99, 1.000, 1.000, 0.993, 0.909},
  };
  // The figures are given to about three places.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.efficiency);
    // The arguments are gap, range and efficiency. For gap 80 and efficiency 30, e = sqrt(1 -
    // 0.3^2) = 0.954 and the exponent 1/e - 1 = 0.0483, so the falloff is sqrt(1 - 0.5^0.0483) =
    // 0.181. The ends are compared exactly: full strength at gap 0 and nothing at the range
    // itself.
    EXPECT_NEAR(shotFalloff(16, 160, c.efficiency), c.at16, 0.001);
    EXPECT_NEAR(shotFalloff(40, 160, c.efficiency), c.at40, 0.001);
    EXPECT_NEAR(shotFalloff(80, 160, c.efficiency), c.at80, 0.001);
    EXPECT_NEAR(shotFalloff(120, 160, c.efficiency), c.at120, 0.001);
    EXPECT_EQ(shotFalloff(0, 160, c.efficiency), 1.0);
    EXPECT_EQ(shotFalloff(160, 160, c.efficiency), 0.0);
  }
  // A damaged efficiency beyond 100 must not turn the curve into NaN.
  EXPECT_FALSE(std::isnan(shotFalloff(80, 160, 250)));
}

TEST(WeaponMathTest, AngleAndFacing) {
  // Screen y grows downwards, so a negative y offset is up. Angles run clockwise from there, and a
  // zero offset, which has no direction, counts as 0.
  EXPECT_EQ(shotAngleOf(0, -50), 0.0f);  // straight above
  EXPECT_EQ(shotAngleOf(0, 0), 0.0f);
  EXPECT_EQ(shotAngleOf(50, 0), 90.0f);    // right
  EXPECT_EQ(shotAngleOf(0, 50), 180.0f);   // below
  EXPECT_EQ(shotAngleOf(-50, 0), 270.0f);  // left
  EXPECT_NEAR(shotAngleOf(40, -40), 45.0f, 1e-4);
  EXPECT_NEAR(shotAngleOf(-40, 40), 225.0f, 1e-4);
  EXPECT_NEAR(shotAngleOf(-40, -40), 315.0f, 1e-4);

  struct Case {
    float angle;
    std::int16_t facing;
  };
  const float bounds[] = {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};
  std::vector<Case> cases = {{0.0f, 0}, {359.99f, 0}};
  // Each facing covers 45 degrees and owns its upper bound: 22.5 is still 0 and the next float
  // above it is 1. The last bound wraps round, so just above 337.5 is facing 0 again.
  for (int k = 0; k < 8; ++k) {
    cases.push_back({bounds[k], static_cast<std::int16_t>(k)});
    cases.push_back({std::nextafter(bounds[k], 400.0f), static_cast<std::int16_t>((k + 1) % 8)});
  }
  for (const Case& c : cases) EXPECT_EQ(facingForAngle(c.angle), c.facing) << c.angle;
}

// The fields give where the Vorlaks stand, whether an arrow is held, and whether a shot is then
// expected.
struct Refusal {
  const char* what;
  std::vector<std::pair<float, float>> vorlaks;  // offsets from the figure
  bool arrowHeld;
  bool fires;
};

TEST(WeaponTest, ShotNeedsATargetInRangeAndAFigureStandingStill) {
  const Refusal cases[] = {
      {"no Vorlak", {}, false, false},
      {"gap 200 beyond range 160", {{232, 0}}, false, false},
      {"gap exactly the range", {{192, 0}}, false, true},
      {"offsets rounded half to even: (192.5, 0.5) is (192, 0), gap the range",
       {{192.5f, 0.5f}},
       false,
       true},
      {"offsets rounded half to even: (31.5, 0) is (32, 0), gap 0", {{31.5f, 0}}, false, true},
      {"offsets rounded: (23.5, 0.5) is (24, 0), gap -8 blocks",
       {{23.5f, 0.5f}, {-100, 0}},
       false,
       false},
      {"gap 0, centres a figure apart", {{0, 32}}, false, true},
      {"gap -2 blocks a Vorlak in range", {{30, 0}, {-100, 0}}, false, false},
      {"an arrow held", {{100, 0}}, true, false},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Playfield f;
    for (size_t i = 0; i < c.vorlaks.size(); ++i)
      f.vorlak(static_cast<int>(i), c.vorlaks[i].first, c.vorlaks[i].second);
    f.play.arrowLeft = c.arrowHeld;
    shoot(f.gam);
    EXPECT_EQ(f.play.weaponReloading, c.fires);
    EXPECT_EQ(f.gam.Ray->visible, c.fires);
    EXPECT_EQ(f.gam.shpFirRdy->fillColor, c.fires ? ui::colors::kRed : ui::colors::kGreen);
    EXPECT_EQ(f.effects(), c.fires ? std::vector<std::string>{"Shot"} : std::vector<std::string>{});
  }
}

TEST(WeaponTest, HiddenAndUnusedSlotsAreNoTargets) {
  Playfield f;
  // Both slots that must be ignored are nearer than Vorlak 1, with gaps 8 and 18 against 68.
  // Counting either as a target would turn the figure elsewhere.
  f.vorlak(0, 40, 0).visible = false;
  f.vorlak(1, -100, 0);
  f.vorlak(2, 0, 50);
  f.play.vorlakCount = 2;  // slot 2 is not part of the section
  f.script.random.script({0.5f});
  shoot(f.gam);
  EXPECT_EQ(f.play.facing, 6);  // at Vorlak 1, to the west
  EXPECT_LT(f.play.vorlakStrength[1], 100);
  EXPECT_EQ(f.play.vorlakStrength[0], 100);
}

// Strength 50, power 3, efficiency 30, range 160 and a draw of 0.75 take 2 x 0.75 x 3 x falloff,
// falloff = sqrt(1 - (gap / 160)^(1/e - 1)) with e = sqrt(1 - 0.3^2):
//   straight, gap 80 - 32 = 48:               falloff 0.237647, strength 50 - 1.069412 = 48.930588
//   diagonal, gap sqrt(7200) - 32 = 52.8528:  falloff 0.228207, strength 50 - 1.026930 = 48.973070
TEST(WeaponTest, ShotTurnsTheFigureDrawsTheRayAndWounds) {
  struct Case {
    float dx, dy;
    std::int16_t facing;
    const char* picture;
    const char* standing;
    float strength;
  };
  // One case for each facing, clockwise from north. The diagonal targets lie slightly farther off
  // than the straight ones, so they lose slightly less strength.
  const Case cases[] = {
      {0, -80, 0, "PlayerNorthFire", "PlayerNorth0", 48.930588f},
      {60, -60, 1, "PlayerNorthEastFire", "PlayerNorthEast0", 48.973070f},
      {80, 0, 2, "PlayerEastFire", "PlayerEast0", 48.930588f},
      {60, 60, 3, "PlayerSouthEastFire", "PlayerSouthEast0", 48.973070f},
      {0, 80, 4, "PlayerSouthFire", "PlayerSouth0", 48.930588f},
      {-60, 60, 5, "PlayerSouthWestFire", "PlayerSouthWest0", 48.973070f},
      {-80, 0, 6, "PlayerWestFire", "PlayerWest0", 48.930588f},
      {-60, -60, 7, "PlayerNorthWestFire", "PlayerNorthWest0", 48.973070f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Playfield f;
    f.play.tickCount = 321;
    f.state.efficiency = 30;
    ui::Image& target = f.vorlak(0, c.dx, c.dy, 50);
    f.script.random.script({0.75f});
    shoot(f.gam);

    EXPECT_EQ(f.play.facing, c.facing);
    EXPECT_EQ(f.gam.Player->picture().name, c.picture);
    const ui::Line& ray = *f.gam.Ray;
    // The ray runs from centre to centre, and 16 is half of a 32 pixel picture.
    EXPECT_EQ(ray.x1, f.gam.Player->left + 16);
    EXPECT_EQ(ray.y1, f.gam.Player->top + 16);
    EXPECT_EQ(ray.x2, target.left + 16);
    EXPECT_EQ(ray.y2, target.top + 16);
    EXPECT_EQ(ray.color, ui::rgb(255, 247, 0));  // power 3
    EXPECT_TRUE(f.gam.tmrClr->enabled());
    EXPECT_EQ(f.play.lastShotTick, 321);

    EXPECT_NEAR(f.play.vorlakStrength[0], c.strength, 1e-5);
    EXPECT_TRUE(target.visible);

    // 40 ms later the ray is gone and the figure stands facing its target.
    f.game.advance(40);
    EXPECT_FALSE(ray.visible);
    EXPECT_FALSE(f.gam.tmrClr->enabled());
    EXPECT_EQ(f.gam.Player->picture().name, c.standing);
  }
}

// 2.55 is a binary fraction a little under itself, so power 50 gives 127.4999..., not a half.
TEST(WeaponTest, RayColourFollowsPower) {
  // Green is 2.55 x (100 - power), rounded to nearest: power 3 gives 247.35, so 247, and power 99
  // gives 2.55, so 3.
  const std::pair<std::int16_t, std::uint8_t> cases[] = {{3, 247}, {50, 127}, {99, 3}};
  for (auto [power, green] : cases) {
    Playfield f;
    f.state.power = power;
    f.vorlak(0, 60, 0);
    shoot(f.gam);
    EXPECT_EQ(f.gam.Ray->color, ui::rgb(255, green, 0)) << power;
  }
}

TEST(WeaponTest, EqualGapsTakeTheLowerIndex) {
  Playfield f;
  f.vorlak(0, 0, 80);
  f.vorlak(1, 80, 0);
  f.vorlak(2, -80, 0);
  // At 200 the gap is 168, beyond the range of 160. Slots 1 and 2 both have gap 48, so slot 1 in
  // the east must win.
  f.vorlak(0, 0, 200);  // slot 0 moves away: slots 1 and 2 tie
  shoot(f.gam);
  EXPECT_EQ(f.play.facing, 2);
  EXPECT_LT(f.play.vorlakStrength[1], 100);
  EXPECT_EQ(f.play.vorlakStrength[2], 100);
}

// The gaps compare on rounded offsets: (-56.4, 0) and (55.5, 0.5) both round to 56 across, a
// tie the lower index wins, though the second is nearer before rounding.
TEST(WeaponTest, TargetIsChosenOnRoundedOffsets) {
  Playfield f;
  f.vorlak(0, -56.4f, 0);
  f.vorlak(1, 55.5f, 0.5f);
  shoot(f.gam);
  EXPECT_EQ(f.play.facing, 6);
  EXPECT_LT(f.play.vorlakStrength[0], 100);
  EXPECT_EQ(f.play.vorlakStrength[1], 100);
}

TEST(WeaponTest, ReloadingWeaponDoesNotFire) {
  Playfield f;
  // The gap of 28 is well in range and no arrow is held, so only the reload flag can stop this
  // shot.
  f.vorlak(0, 60, 0);
  f.play.weaponReloading = true;
  shoot(f.gam);
  EXPECT_FALSE(f.gam.Ray->visible);
  EXPECT_TRUE(f.effects().empty());
}

// At gap 0 the whole strength carries: with power 3 and a draw of 0.5 the shot takes exactly 3.
TEST(WeaponTest, StrengthBelowZeroDestroysExactlyZeroDoesNot) {
  // 3.0 ends at exactly 0 and survives, while 2.999 falls just below 0 and is destroyed.
  for (float strength : {3.0f, 2.999f}) {
    SCOPED_TRACE(strength);
    Playfield f;
    f.state.score = 1000;
    f.state.kills = 7;
    ui::Image& target = f.vorlak(0, 32, 0, strength);
    f.script.random.script({0.5f});
    shoot(f.gam);
    const bool destroyed = strength < 3;
    EXPECT_EQ(target.visible, !destroyed);
    EXPECT_EQ(f.state.score, destroyed ? 1250 : 1000);
    EXPECT_EQ(f.state.kills, destroyed ? 8 : 7);
    if (!destroyed) continue;
    EXPECT_EQ(f.gam.lblScr->text(), "00001250");
    EXPECT_EQ(f.gam.lblScr->twin()->text(), "00001250");
    EXPECT_EQ(f.gam.lblKll->text(), "0008");
    EXPECT_EQ(f.gam.lblKll->twin()->text(), "0008");
    const ui::Label& points = *f.gam.Points;
    EXPECT_TRUE(points.visible);
    EXPECT_EQ(points.text(), "250");
    // The points label is centred on the destroyed Vorlak, whatever its own size.
    EXPECT_EQ(points.left + points.width / 2, target.left + 16);
    EXPECT_EQ(points.top + points.height / 2, target.top + 16);
    // Destroying the only Vorlak isn't enough for the exit or the tune. The next test, which
    // expects them, sets section 10.
    EXPECT_FALSE(f.gam.Exit->visible);
    EXPECT_TRUE(f.tunes().empty());
  }
}

TEST(WeaponTest, FinalVorlakRevealsTheExitInsideTheFence) {
  struct Case {
    std::int16_t level;
    bool insectsOut;
    std::int32_t points;
  };
  // The points are 10000 x level, except at level 9, which gives 100000. An insect still out holds
  // back the tune but not the exit.
  const Case cases[] = {{9, false, 100000}, {3, false, 30000}, {8, true, 80000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Playfield f;
    f.state.level = c.level;
    f.state.section = 10;
    f.state.kills = 5;
    // The background is moved off the origin so that the exit's place is seen to count from it and
    // not from the screen.
    f.gam.Background[0]->left = 100;
    f.gam.Background[0]->top = -200;
    f.gam.Insect[0]->visible = c.insectsOut;
    f.vorlak(0, 0, 32, 0.5f);
    // The first draw is the shot's: 2 x 0.9 x 3 = 5.4 at gap 0, far more than the strength of 0.5.
    // The other two place the exit in x and y, here at 100 + 192 = 292 and -200 + 384 = 184.
    f.script.random.script({0.9f, 0.25f, 0.5f});
    shoot(f.gam);
    EXPECT_FALSE(f.gam.Vorlak[0]->visible);
    EXPECT_EQ(f.state.score, c.points);
    EXPECT_EQ(f.gam.Points->text(), std::to_string(c.points));
    // The final Vorlak brings points but isn't added to the kills.
    EXPECT_EQ(f.state.kills, 5);
    EXPECT_EQ(f.gam.Exit->left, 100 + 0.25f * 768);
    EXPECT_EQ(f.gam.Exit->top, -200 + 0.5f * 768);
    EXPECT_TRUE(f.gam.Exit->visible);
    EXPECT_EQ(f.tunes(),
              c.insectsOut ? std::vector<std::string>{} : std::vector<std::string>{"Interlude"});
  }
}

TEST(WeaponTest, ZapFlashesAndWeakensVisibleVorlaks) {
  Playfield f;
  f.vorlak(0, 300, 0, 40);
  f.vorlak(1, 500, 500, 10).visible = false;
  f.vorlak(2, -900, 0, 0.5f);
  // Odd values beforehand show that zap sets the flash's place and size itself.
  f.gam.Flash->left = 7;
  f.gam.Flash->width = 3;
  zap(f.gam);
  EXPECT_EQ(f.effects(), std::vector<std::string>{"Zap"});
  const ui::Shape& flash = *f.gam.Flash;
  EXPECT_TRUE(flash.visible);
  EXPECT_EQ(flash.left, 0);
  EXPECT_EQ(flash.top, 0);
  EXPECT_EQ(flash.width, 1024);
  EXPECT_EQ(flash.height, 640);
  // A first zap takes a quarter of the strength: 40 becomes 30 and 0.5 becomes 0.375. Slot 2 is
  // hit at 900 away, since a zap isn't bound by the weapon's range, while the hidden slot 1 keeps
  // its 10.
  EXPECT_EQ(f.play.vorlakStrength[0], 30);
  EXPECT_EQ(f.play.vorlakStrength[1], 10);
  EXPECT_EQ(f.play.vorlakStrength[2], 0.375f);
  EXPECT_TRUE(f.gam.Vorlak[2]->visible);  // a zap never destroys
  f.game.advance(40);
  EXPECT_FALSE(flash.visible);
  EXPECT_FALSE(f.gam.tmrClr->enabled());
}

}  // namespace
}  // namespace skarrow
