#include <gtest/gtest.h>

#include <cmath>

#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;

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
