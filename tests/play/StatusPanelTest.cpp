#include <gtest/gtest.h>

#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;

// The colour of the fire power bar's column i: its two inner lines.
ui::Color column(const ui::PictureBox& bar, int i) {
  // Column i is the vertical stroke at x = 3i + 1 that ends at y = 32, so column 51 is looked up
  // at x = 154.
  for (const auto& s : bar.strokes())
    if (s.x1 == 3.0f * i + 1 && s.x2 == s.x1 && s.y2 == 32) return s.color;
  return ui::rgb(1, 2, 3);
}

TEST(StatusPanelTest, NewGameShowsItsValuesInTheirFormats) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  EXPECT_EQ(gam.lblScr->text(), "00000000");
  EXPECT_EQ(gam.lblMny->text(), "1000");
  EXPECT_EQ(gam.lblKll->text(), "0000");
  EXPECT_EQ(gam.lblPow->text(), "03");
  EXPECT_EQ(gam.lblRng->text(), "160");
  EXPECT_EQ(gam.lblRld->text(), "2.50");
  EXPECT_EQ(gam.lblZap->text(), "00");
  EXPECT_EQ(gam.lblZap->twin()->text(), "00");
  EXPECT_EQ(gam.lblEngTtl->text(), "Energy");
  EXPECT_EQ(gam.lblEngTtl->twin()->left, gam.lblEngTtl->left + 1);
  EXPECT_EQ(gam.lblScr->twin()->top, gam.lblScr->top + 2);
  EXPECT_EQ(formatDigits(12345, 4), "12345");  // a longer number shows in full
  EXPECT_EQ(formatTimeLeft(245), "4:05");
  EXPECT_EQ(formatReloadTime(0), "0.00");
}

TEST(StatusPanelTest, EnergyBarWidthAndColourFollowTheEnergy) {
  struct Case {
    float energy;
    float width;
    ui::Color colour;
  };
  // Three pixels a point: 75 gives 225. At 0.4 the width is 0, not 1, because the fraction is
  // dropped before multiplying, while the colour still uses it: green is 0.4 x 5.1 = 2.04, so 2.
  for (const Case& c : {Case{100, 300, ui::rgb(0, 255, 0)}, Case{50, 150, ui::rgb(255, 255, 0)},
                        Case{75, 225, ui::rgb(128, 255, 0)}, Case{0.4f, 0, ui::rgb(255, 2, 0)}}) {
    TestGame game;
    FrmGam& gam = openPlayfield(game);
    game.script.game.energy = c.energy;
    drawEnergyBar(gam);
    EXPECT_EQ(gam.picEng->width, c.width) << c.energy;
    EXPECT_EQ(gam.picEngShd->width, c.width);
    EXPECT_EQ(gam.picEng->backColor, c.colour) << c.energy;
  }
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.game.energy = 0;  // nothing left: the bar stays as it was
  drawEnergyBar(gam);
  EXPECT_EQ(gam.picEng->width, 300);
}

TEST(StatusPanelTest, SpeedGaugeGrowsUpFromItsBottomEdge) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  EXPECT_FALSE(gam.picSpd->visible);
  game.script.play.speed = 10;
  drawSpeedGauge(gam);
  EXPECT_TRUE(gam.picSpd->visible);
  EXPECT_EQ(gam.picSpd->height, 40);
  EXPECT_EQ(gam.picSpd->top, 640 + 16);
  // Speed is rounded before it is scaled by 4: 8.66 becomes 9 and gives 36, where 8.66 x 4 would
  // give about 35. The bottom edge stays at 696.
  game.script.play.speed = 8.66f;
  drawSpeedGauge(gam);
  EXPECT_EQ(gam.picSpd->height, 36);
  EXPECT_EQ(gam.picSpd->top + gam.picSpd->height, 640 + 56);
  EXPECT_EQ(gam.picSpd->strokes().size(), gam.picSpdBgr->strokes().size());
}

TEST(StatusPanelTest, FirePowerBarDrawsTheShotsPowerOverTheDistance) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  EXPECT_EQ(column(*gam.picFir, 0), ui::rgb(15, 15, 0));  // the starting weapon: nearly black
  EXPECT_LT(column(*gam.picFir, 1).r, 15);
  EXPECT_EQ(column(*gam.picFir, 51), ui::colors::kBlack);  // beyond a range of 160
  game.script.game.power = 99;
  game.script.game.efficiency = 99;
  game.script.game.range = 317;
  drawFirePowerBar(gam);
  EXPECT_EQ(column(*gam.picFir, 0), ui::rgb(255, 5, 0));   // q = 99: red
  EXPECT_NE(column(*gam.picFir, 99), ui::colors::kBlack);  // 316.8 is still in range
}

}  // namespace
}  // namespace skarrow
