#include <gtest/gtest.h>

#include <cmath>

#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"
#include "ui/Gallery.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;

const char* const kKindPictures[] = {"Cube",       "Pyramid",    "Sphere",  "Star",
                                     "CopperCoin", "SilverCoin", "GoldCoin"};

// Positions keep fractions of a pixel; a thousandth of one tells a rule from its neighbours.
constexpr float kPixelFraction = 0.001f;

// The draw that must come next after a setup has taken exactly the draws lined up before it.
constexpr float kMarker = 0.123456f;

void lineUp(Random& random, const std::vector<float>& draws) {
  for (float draw : draws) random.script({draw});
  random.script({kMarker});
}

// Where a draw puts an item of this size on one axis of a section: r x (size - item) - size / 2
// + the middle of the playing area (512 across, 320 down).
float placed(float r, float size, float item, float middle) {
  return r * (size - item) - size / 2 + middle;
}

// The draws that put a 32 x 32 image `dx`, `dy` pixels up and to the left of the figure.
std::vector<float> drawsFor(float dx, float dy, float size) {
  return {(kHomeLeft - dx - 512 + size / 2) / (size - 32),
          (kHomeTop - dy - 320 + size / 2) / (size - 32)};
}

void append(std::vector<float>& to, const std::vector<float>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The figure's own spot: a place every section refuses for a Vorlak or the exit.
const std::vector<float> kOnTheFigure = {0.5f, 0.5f};

// The draws of the 100 insects' start points and where they must land.
std::vector<float> insectDraws() {
  std::vector<float> draws;
  for (int i = 0; i < kInsectSlots; ++i) append(draws, {(i + 0.5f) / 100, 1 - (i + 0.5f) / 100});
  return draws;
}

void expectInsectsFrom(const FrmGam& gam, float size) {
  for (int i = 0; i < kInsectSlots; ++i) {
    EXPECT_NEAR(gam.Insect[i]->x1, placed((i + 0.5f) / 100, size, 0, 512), kPixelFraction)
        << "insect " << i;
    EXPECT_NEAR(gam.Insect[i]->y1, placed(1 - (i + 0.5f) / 100, size, 0, 320), kPixelFraction)
        << "insect " << i;
  }
}

// What the section before leaves: the clock counted on, the weapon reloading, the figure walked
// away south-west in its second walking step, a special item on the field, the key found and the
// exit open.
void leaveTheLastSectionBehind(TestGame& game, FrmGam& gam) {
  game.script.play.keyFound = true;
  gam.Exit->setPicture(ui::Gallery::get("Exit1"));
  gam.picKey->picture = ui::Gallery::get("Key");
  game.script.play.tickCount = 999;
  game.script.play.weaponReloading = true;
  gam.Player->left = 10;
  gam.Player->top = 20;
  gam.Player->setPicture(ui::Gallery::get("PlayerSouthWest2"));
  game.script.play.facing = 5;
  game.script.play.walkFrame = 2;
  gam.Clock->left = gam.Clock->top = 300;
  gam.lblTim->setColor(ui::colors::kRed);
}

// Every kind of section starts its clock at 0 with the weapon ready, the figure at home showing
// its north picture while it keeps the facing and walking step it had (south-west, step 2), the
// time in green and the special items off the field.
void expectAFreshStart(const TestGame& game, const FrmGam& gam) {
  EXPECT_EQ(game.script.play.tickCount, 0);
  EXPECT_FALSE(game.script.play.weaponReloading);
  EXPECT_EQ(gam.Player->left, 496);
  EXPECT_EQ(gam.Player->top, 304);
  EXPECT_EQ(gam.Player->picture().name, "PlayerNorth0");
  EXPECT_EQ(game.script.play.facing, 5);
  EXPECT_EQ(game.script.play.walkFrame, 2);
  EXPECT_EQ(gam.lblTim->color(), ui::rgb(0, 255, 0));
  for (const ui::Image* item : gam.specialItems()) {
    EXPECT_EQ(item->left, 16383) << item->name();
    EXPECT_EQ(item->top, 16383) << item->name();
  }
}

// Sets up the next section from exactly these draws, after a section that left its traces.
void setUpFrom(TestGame& game, FrmGam& gam, const std::vector<float>& draws) {
  lineUp(game.script.random, draws);
  leaveTheLastSectionBehind(game, gam);
  setupSection(gam);
  EXPECT_EQ(game.script.random.next(), kMarker) << "draws taken other than lined up";
  expectAFreshStart(game, gam);
}

// Object i of the kind, placed by the draws (i + 1) / 512 across and 1 - (i + 1) / 512 down.
void expectObject(const FrmGam& gam, int i, int kind, float size) {
  EXPECT_EQ(gam.state().play.objectKind[i], kind) << "object " << i;
  EXPECT_EQ(gam.Object[i]->picture().name, kKindPictures[kind]) << "object " << i;
  EXPECT_NEAR(gam.Object[i]->left, placed((i + 1) / 512.0f, size, 16, 512), kPixelFraction)
      << "object " << i;
  EXPECT_NEAR(gam.Object[i]->top, placed(1 - (i + 1) / 512.0f, size, 16, 320), kPixelFraction)
      << "object " << i;
  EXPECT_TRUE(gam.Object[i]->visible) << "object " << i;
}

void expectFrames(const FrmGam& gam) {
  for (int k = 0; k < 5; ++k) {
    const ui::Shape& frame = *gam.Background[k];
    const float side = 800.0f + 800 * k;
    EXPECT_EQ(frame.width, side);
    EXPECT_EQ(frame.height, side);
    EXPECT_EQ(frame.left, 512 - side / 2);
    EXPECT_EQ(frame.top, 320 - side / 2);
    EXPECT_TRUE(frame.visible);
  }
}

float distanceToFigure(const FrmGam& gam, const ui::Image& image) {
  double dx = std::nearbyint(gam.Player->left - image.left);
  double dy = std::nearbyint(gam.Player->top - image.top);
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool insideSection(const ui::Item& item, float size) {
  return item.left >= 512 - size / 2 && item.left + item.width <= 512 + size / 2 &&
         item.top >= 320 - size / 2 && item.top + item.height <= 320 + size / 2;
}

struct OrdinaryCase {
  int level, section;  // the section being set up
  int size, seconds, fewestObjects, mostObjects, fewestVorlaks, mostVorlaks;
  std::vector<int16_t> kindsAllowed;
};

void PrintTo(const OrdinaryCase& c, std::ostream* os) {
  *os << "level " << c.level << " section " << c.section;
}

class OrdinarySection : public ::testing::TestWithParam<OrdinaryCase> {};

// Over many seeds: the sizes, times and ranges of the tables and formulas, objects only of the
// kinds the level allows, everything inside the section, Vorlaks and exit a quarter away.
TEST_P(OrdinarySection, StaysWithinItsRanges) {
  const OrdinaryCase& c = GetParam();
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    TestGame game;
    FrmGam& gam = openPlayfield(game);
    game.script.random.seed(seed);
    game.script.random.script({0.5f});  // not a bonus section
    game.script.game.level = static_cast<int16_t>(c.level);
    game.script.game.section = static_cast<int16_t>(c.section - 1);
    setupSection(gam);
    const PlayState& p = game.script.play;
    ASSERT_EQ(game.script.game.section, c.section);
    EXPECT_FALSE(p.bonusSection);
    EXPECT_EQ(p.sectionSize, c.size);
    EXPECT_EQ(p.timeLeft, c.seconds);
    EXPECT_GE(p.objectCount, c.fewestObjects);
    EXPECT_LE(p.objectCount, c.mostObjects);
    EXPECT_GE(p.vorlakCount, c.fewestVorlaks);
    EXPECT_LE(p.vorlakCount, c.mostVorlaks);
    for (int i = 0; i < kObjectSlots; ++i) {
      EXPECT_EQ(gam.Object[i]->visible, i < p.objectCount);
      if (i >= p.objectCount) continue;
      EXPECT_NE(std::find(c.kindsAllowed.begin(), c.kindsAllowed.end(), p.objectKind[i]),
                c.kindsAllowed.end());
      EXPECT_TRUE(insideSection(*gam.Object[i], p.sectionSize));
    }
    for (int i = 0; i < p.vorlakCount; ++i) {
      EXPECT_TRUE(gam.Vorlak[i]->visible);
      EXPECT_GE(distanceToFigure(gam, *gam.Vorlak[i]), p.sectionSize / 4.0f);
      EXPECT_EQ(p.vorlakStrength[i], p.vorlakMaxStrength[i]);
      EXPECT_GT(p.vorlakMaxStrength[i], 0);
    }
    EXPECT_FALSE(gam.Vorlak[p.vorlakCount]->visible);
    EXPECT_GE(distanceToFigure(gam, *gam.Exit), p.sectionSize / 4.0f);
    EXPECT_TRUE(gam.Exit->visible && gam.Key->visible && insideSection(*gam.Key, p.sectionSize));
    EXPECT_EQ(gam.Exit->picture().name, "Exit0");
    EXPECT_FALSE(p.keyFound);
    EXPECT_FALSE(gam.Insect[0]->visible);
    EXPECT_EQ(gam.Surprise->left, kOffField);
    EXPECT_TRUE(gam.Surprise->visible && gam.Clock->visible);
    EXPECT_EQ(gam.Background[4]->width, 4000);
    EXPECT_EQ(gam.Background[0]->left, 112);
    EXPECT_EQ(gam.lblLvl->text(), std::to_string(c.level) + "-" + std::to_string(c.section));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, OrdinarySection,
    ::testing::Values(OrdinaryCase{1, 1, 1000, 240, 45, 90, 3, 7, {0, 1, 2, 4, 5}},
                      OrdinaryCase{9, 9, 4000, 480, 120, 240, 25, 50, {1, 2, 3}}));

TEST(SectionSetupTest, TimeShowsAsMinutesAndSeconds) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.random.script({0.5f});
  game.script.game.level = 3;
  game.script.game.section = 4;  // 3 x 250 + 5 x 125 + 625 = 2000 pixels
  setupSection(gam);
  EXPECT_EQ(game.script.play.timeLeft, 345);
  EXPECT_EQ(gam.lblTim->text(), "5:45");
  EXPECT_EQ(gam.lblTim->color(), ui::colors::kGreen);
}

TEST(SectionSetupTest, FinalSectionHasOneStrongVorlakFarAwayAndNoTimeOrKey) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.level = 4;
  game.script.game.section = 9;
  game.script.play.timeLeft = 77;
  setupSection(gam);
  const PlayState& p = game.script.play;
  EXPECT_EQ(game.script.game.section, 10);
  EXPECT_EQ(p.sectionSize, 800);
  EXPECT_EQ(p.timeLeft, 77);
  EXPECT_EQ(p.objectCount, 0);
  EXPECT_EQ(p.vorlakCount, 1);
  EXPECT_FLOAT_EQ(p.vorlakMaxStep[0], 13);
  EXPECT_FLOAT_EQ(p.vorlakMaxStrength[0], static_cast<float>(100 * std::pow(4, std::sqrt(2.0))));
  EXPECT_EQ(p.vorlakSight[0], 32767);
  EXPECT_GE(distanceToFigure(gam, *gam.Vorlak[0]), 400);
  EXPECT_FALSE(gam.lblTim->visible || gam.lblTimTtl->visible || gam.picKey->visible ||
               gam.lblKeyTtl->visible);
  EXPECT_FALSE(gam.Exit->visible || gam.Key->visible || gam.Clock->visible);
  EXPECT_TRUE(gam.Surprise->visible);
  EXPECT_TRUE(p.keyFound);
  EXPECT_EQ(gam.Exit->picture().name, "Exit1");
  EXPECT_EQ(gam.lblLvl->text(), "4");
}

TEST(SectionSetupTest, BonusSectionFillsTheFieldWithoutVorlaksOrAdvancingTheSection) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.section = 3;
  game.script.random.script({0.995f});
  setupSection(gam);
  const PlayState& p = game.script.play;
  EXPECT_TRUE(p.bonusSection);
  EXPECT_EQ(game.script.game.section, 3);
  EXPECT_EQ(p.sectionSize, 4000);
  EXPECT_EQ(p.timeLeft, 240);
  EXPECT_EQ(gam.lblTim->text(), "4:00");
  EXPECT_EQ(p.objectCount, kObjectSlots);
  EXPECT_EQ(p.vorlakCount, 0);
  EXPECT_FALSE(gam.Vorlak[0]->visible || gam.Key->visible || gam.lblLvl->visible);
  EXPECT_TRUE(gam.Exit->visible && p.keyFound);
  EXPECT_GE(gam.Exit->left, gam.Background[0]->left);
  EXPECT_LE(gam.Exit->left, gam.Background[0]->left + 768);
  std::array<int, 7> kinds{};
  for (int i = 0; i < kObjectSlots; ++i) ++kinds[static_cast<size_t>(p.objectKind[i])];
  for (int count : kinds) EXPECT_GT(count, 10);  // seven equally likely kinds

  // A bonus section is never followed by another, nor does one open a level.
  clearPlayfield(gam);
  game.script.random.script({0.995f});
  setupSection(gam);
  EXPECT_FALSE(p.bonusSection);
  EXPECT_EQ(game.script.game.section, 4);
  game.script.game.section = 0;
  clearPlayfield(gam);
  game.script.random.script({0.999f});
  setupSection(gam);
  EXPECT_FALSE(p.bonusSection);
}

// One ordinary section, every draw lined up: the bonus draw, the number of objects, each object's
// kind, left and top, the key's place, the number of Vorlaks, each Vorlak's step, strength and
// sight and its place (the first refused: on the figure), the 100 insects, the exit (first
// refused), and not one draw more.
struct ScriptedSection {
  int level, section;
  float size;   // level x 250 + section x 125 + 625
  int seconds;  // rounded(240 / sqrt(1000) x sqrt(size) / 15) x 15
  const char* time;
  float objectDraw;
  int objects;  // rounded(0.5 M + 0.5 r M), M from the level grid
  float vorlakDraw;
  int vorlaks;  // rounded((r / 2 + 0.5) x (46 difficulty + 4))
};

void PrintTo(const ScriptedSection& c, std::ostream* os) {
  *os << "level " << c.level << " section " << c.section;
}

class OrdinaryDraws : public ::testing::TestWithParam<ScriptedSection> {};

TEST_P(OrdinaryDraws, GoWhereTheRulesPutThem) {
  const ScriptedSection& c = GetParam();
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.level = static_cast<int16_t>(c.level);
  game.script.game.section = static_cast<int16_t>(c.section - 1);
  const float difficulty = static_cast<float>(c.level * std::pow(2.0, (c.section - 1) / 8.0) / 18);
  // A representative draw of each kind of this section, cube to gold coin.
  const SectionObjects& cell = game.script.levelTables.objects(c.section, c.level);
  const float shares[7] = {cell.cubeShare,   cell.pyramidShare, cell.sphereShare, cell.starShare,
                           cell.copperShare, cell.silverShare,  cell.goldShare};
  std::vector<float> kindDraws;
  std::vector<int> kinds;
  float below = 0;
  for (int kind = 0; kind < 7; ++kind) {
    if (shares[kind] > 0) {
      kindDraws.push_back(below + shares[kind] / 2);
      kinds.push_back(kind);
    }
    below += shares[kind];
  }

  std::vector<float> draws = {std::nextafter(0.99f, 0.0f), c.objectDraw};
  auto kindOf = [&](int i) { return static_cast<size_t>(i) % kinds.size(); };
  for (int i = 0; i < c.objects; ++i)
    append(draws, {kindDraws[kindOf(i)], (i + 1) / 512.0f, 1 - (i + 1) / 512.0f});
  append(draws, {0.25f, 0.75f, c.vorlakDraw});
  for (int i = 0; i < c.vorlaks; ++i) {
    append(draws, {0.1f + 0.01f * i, 0.4f + 0.01f * i, 0.7f + 0.005f * i});
    if (i == 0) append(draws, kOnTheFigure);
    append(draws, {0.004f * i, 0.98f - 0.004f * i});
  }
  append(draws, insectDraws());
  append(draws, kOnTheFigure);
  append(draws, {0.95f, 0.05f});
  setUpFrom(game, gam, draws);

  const PlayState& p = game.script.play;
  EXPECT_FALSE(p.keyFound);
  EXPECT_EQ(gam.Exit->picture().name, "Exit0");
  EXPECT_TRUE(gam.picKey->picture.name.empty());
  EXPECT_FALSE(p.bonusSection);
  EXPECT_EQ(game.script.game.section, c.section);
  EXPECT_FLOAT_EQ(p.difficulty, difficulty);
  EXPECT_EQ(p.sectionSize, c.size);
  EXPECT_EQ(p.timeLeft, c.seconds);
  EXPECT_EQ(gam.lblTim->text(), c.time);
  EXPECT_EQ(gam.lblLvl->text(), std::to_string(c.level) + "-" + std::to_string(c.section));
  ASSERT_EQ(p.objectCount, c.objects);
  for (int i = 0; i < c.objects; ++i) {
    expectObject(gam, i, kinds[kindOf(i)], c.size);
  }
  EXPECT_FALSE(gam.Object[c.objects]->visible);
  EXPECT_NEAR(gam.Key->left, placed(0.25f, c.size, 16, 512), kPixelFraction);
  EXPECT_NEAR(gam.Key->top, placed(0.75f, c.size, 16, 320), kPixelFraction);
  ASSERT_EQ(p.vorlakCount, c.vorlaks);
  for (int i = 0; i < c.vorlaks; ++i) {
    const float half = 0.5f;
    EXPECT_FLOAT_EQ(p.vorlakMaxStep[i], ((0.1f + 0.01f * i) / 2 + half) * (8 * difficulty + 8))
        << "Vorlak " << i;
    EXPECT_FLOAT_EQ(p.vorlakMaxStrength[i], ((0.4f + 0.01f * i) / 2 + half) * 800 * difficulty)
        << "Vorlak " << i;
    EXPECT_FLOAT_EQ(p.vorlakMaxSight[i],
                    ((0.7f + 0.005f * i) / 2 + half) * (200 * difficulty + 800))
        << "Vorlak " << i;
    EXPECT_EQ(p.vorlakStep[i], p.vorlakMaxStep[i]);
    EXPECT_EQ(p.vorlakStrength[i], p.vorlakMaxStrength[i]);
    EXPECT_EQ(p.vorlakSight[i], p.vorlakMaxSight[i]);
    EXPECT_NEAR(gam.Vorlak[i]->left, placed(0.004f * i, c.size, 32, 512), kPixelFraction)
        << "Vorlak " << i;
    EXPECT_NEAR(gam.Vorlak[i]->top, placed(0.98f - 0.004f * i, c.size, 32, 320), kPixelFraction)
        << "Vorlak " << i;
    EXPECT_TRUE(gam.Vorlak[i]->visible);
  }
  EXPECT_FALSE(gam.Vorlak[c.vorlaks]->visible);
  expectInsectsFrom(gam, c.size);
  EXPECT_NEAR(gam.Exit->left, placed(0.95f, c.size, 32, 512), kPixelFraction);
  EXPECT_NEAR(gam.Exit->top, placed(0.05f, c.size, 32, 320), kPixelFraction);
  expectFrames(gam);
}

// The object counts: level 4 section 6 holds at most 249, and half of it, 124.5, goes to the even
// 124. The Vorlak counts: 0.5338 x (46 x 0.342714 + 4) = 10.55 -> 11; 0.5 x (46 / 18 + 4) = 3.28 ->
// 3; 0.749 x (46 x 1 + 4) = 37.45 -> 37.
INSTANTIATE_TEST_SUITE_P(
    Sections, OrdinaryDraws,
    ::testing::Values(ScriptedSection{4, 6, 2375, 375, "6:15", 0.0f, 124, 0.0676f, 11},
                      ScriptedSection{1, 1, 1000, 240, "4:00", 0.5f, 68, 0.0f, 3},
                      ScriptedSection{9, 9, 4000, 480, "8:00", 0.3f, 156, 0.498f, 37}));

// The final section draws neither a number of objects nor Vorlak values: the key's place, the
// one Vorlak's place (refused nearer than 400 pixels), the insects and the exit (refused nearer
// than a quarter of the section, 200 pixels).
TEST(SectionSetupTest, EveryDrawOfTheFinalSectionGoesWhereTheRulesSay) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.level = 4;
  game.script.game.section = 9;
  game.script.play.timeLeft = 77;
  std::vector<float> draws = {0.5f, 0.25f, 0.75f};
  append(draws, drawsFor(384, 111, 800));  // 399.7 pixels away
  append(draws, drawsFor(384, 112, 800));  // 400
  append(draws, insectDraws());
  append(draws, drawsFor(120, 159, 800));  // 199.2
  append(draws, drawsFor(-120, -160, 800));
  setUpFrom(game, gam, draws);

  const PlayState& p = game.script.play;
  EXPECT_EQ(game.script.game.section, 10);
  EXPECT_EQ(p.sectionSize, 800);
  EXPECT_EQ(p.timeLeft, 77);
  EXPECT_EQ(p.objectCount, 0);
  EXPECT_NEAR(gam.Key->left, placed(0.25f, 800, 16, 512), kPixelFraction);
  EXPECT_NEAR(gam.Key->top, placed(0.75f, 800, 16, 320), kPixelFraction);
  ASSERT_EQ(p.vorlakCount, 1);
  EXPECT_EQ(p.vorlakMaxStep[0], 13);                   // level + 9
  EXPECT_FLOAT_EQ(p.vorlakMaxStrength[0], 710.2993f);  // 100 x 4^sqrt(2)
  EXPECT_EQ(p.vorlakMaxSight[0], 32767);
  EXPECT_EQ(p.vorlakStep[0], 13);
  EXPECT_FLOAT_EQ(p.vorlakStrength[0], 710.2993f);
  EXPECT_EQ(p.vorlakSight[0], 32767);
  EXPECT_NEAR(gam.Vorlak[0]->left, kHomeLeft - 384, 0.01);
  EXPECT_NEAR(gam.Vorlak[0]->top, kHomeTop - 112, 0.01);
  expectInsectsFrom(gam, 800);
  EXPECT_NEAR(gam.Exit->left, kHomeLeft + 120, 0.01);
  EXPECT_NEAR(gam.Exit->top, kHomeTop + 160, 0.01);
  expectFrames(gam);
}

// A bonus section: a draw of 0.99 or more, then 284 kinds by sevenths (a draw on a seventh is the
// kind below it) each with its left and top, the insects, and the exit inside the 800-pixel frame.
TEST(SectionSetupTest, EveryDrawOfABonusSectionGoesWhereTheRulesSay) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.level = 2;
  game.script.game.section = 3;
  game.script.play.difficulty = 0.25f;
  std::vector<float> kindDraws;
  std::vector<int> kinds;
  for (int seventh = 1; seventh <= 6; ++seventh) {
    const float bound = seventh / 7.0f;
    append(kindDraws, {bound, std::nextafter(bound, 1.0f)});
    kinds.insert(kinds.end(), {seventh - 1, seventh});
  }
  append(kindDraws, {0.0f, std::nextafter(1.0f, 0.0f)});
  kinds.insert(kinds.end(), {0, 6});
  std::vector<float> draws = {0.99f};
  for (int i = 0; i < kObjectSlots; ++i) {
    const size_t k = static_cast<size_t>(i) % kinds.size();
    append(draws, {kindDraws[k], (i + 1) / 512.0f, 1 - (i + 1) / 512.0f});
  }
  append(draws, insectDraws());
  append(draws, {0.25f, 0.75f});
  setUpFrom(game, gam, draws);

  const PlayState& p = game.script.play;
  EXPECT_TRUE(p.bonusSection);
  EXPECT_EQ(game.script.game.section, 3);
  EXPECT_EQ(p.difficulty, 0.25f);
  ASSERT_EQ(p.objectCount, kObjectSlots);
  for (int i = 0; i < kObjectSlots; ++i) {
    expectObject(gam, i, kinds[static_cast<size_t>(i) % kinds.size()], 4000);
  }
  expectInsectsFrom(gam, 4000);
  EXPECT_NEAR(gam.Exit->left, 112 + 0.25f * 768, kPixelFraction);
  EXPECT_NEAR(gam.Exit->top, -80 + 0.75f * 768, kPixelFraction);
  expectFrames(gam);
}

// A Vorlak or the exit is placed again while it lies nearer to the figure than the limit; the
// distance is measured in whole pixels, each offset rounded.
struct PlacementCase {
  const char* what;
  int section;
  float size, limit;
  float refusedDx, refusedDy, keptDx, keptDy;  // kept: rounds to exactly the limit
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.what << " in section " << c.section;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, RefusesPlacesNearerThanTheLimit) {
  const PlacementCase& c = GetParam();
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.section = static_cast<int16_t>(c.section);
  game.script.play.sectionSize = static_cast<int16_t>(c.size);
  std::vector<float> draws = drawsFor(c.refusedDx, c.refusedDy, c.size);
  append(draws, drawsFor(c.keptDx, c.keptDy, c.size));
  lineUp(game.script.random, draws);
  const bool exit = std::string(c.what) == "exit";
  if (exit)
    placeExit(gam);
  else
    placeVorlak(gam, 3);
  const ui::Image& placedImage = exit ? *gam.Exit : *gam.Vorlak[3];
  EXPECT_EQ(game.script.random.next(), kMarker) << c.what;
  EXPECT_NEAR(placedImage.left, kHomeLeft - c.keptDx, 0.01) << c.what;
  EXPECT_NEAR(placedImage.top, kHomeTop - c.keptDy, 0.01) << c.what;
}

// Refused 249.2 and kept 150, 199.6 -> 200: 250 pixels, a quarter of 1000; in the final section
// the Vorlak 400 (111.6 -> 112, 384) but the exit only a quarter of 800 (120, 159.6 -> 160).
INSTANTIATE_TEST_SUITE_P(
    Limits, Placement,
    ::testing::Values(PlacementCase{"Vorlak", 1, 1000, 250, 150, 199, 150, 199.6f},
                      PlacementCase{"exit", 1, 1000, 250, 199, 150, -199.6f, -150},
                      PlacementCase{"Vorlak", 10, 800, 400, 111, 384, 111.6f, 384},
                      PlacementCase{"exit", 10, 800, 200, 120, 159, 120, 159.6f}));

TEST(SectionSetupTest, FullTimeOfEverySectionSize) {
  // 16 x sqrt(size / 1000) to the nearest whole number, times 15 seconds.
  const std::pair<int16_t, int> times[] = {
      {1000, 240}, {1125, 255}, {1250, 270}, {1375, 285}, {1500, 300}, {1625, 300}, {1750, 315},
      {1875, 330}, {2000, 345}, {2125, 345}, {2250, 360}, {2375, 375}, {2500, 375}, {2625, 390},
      {2750, 405}, {2875, 405}, {3000, 420}, {3125, 420}, {3250, 435}, {3375, 435}, {3500, 450},
      {3625, 450}, {3750, 465}, {3875, 465}, {4000, 480}};
  for (auto [size, seconds] : times) EXPECT_EQ(fullSectionTime(size), seconds) << size;
}

// The same seed lays out the same section to the last bit.
TEST(SectionSetupTest, ASeedReplaysTheSectionExactly) {
  auto layout = [](uint32_t seed) {
    TestGame game;
    FrmGam& gam = openPlayfield(game);
    game.script.game.level = 6;
    game.script.game.section = 4;
    game.script.random.seed(seed);
    setupSection(gam);
    std::vector<float> values;
    for (const auto& item : gam.items())
      if (item->visible) values.insert(values.end(), {item->left, item->top});
    const PlayState& p = game.script.play;
    values.insert(values.end(), p.vorlakMaxSight.begin(), p.vorlakMaxSight.end());
    values.insert(values.end(), p.vorlakMaxStep.begin(), p.vorlakMaxStep.end());
    return values;
  };
  EXPECT_EQ(layout(42), layout(42));
  EXPECT_NE(layout(42), layout(43));
}

}  // namespace
}  // namespace skarrow
