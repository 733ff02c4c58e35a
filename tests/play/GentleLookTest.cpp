#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "support/TestGame.h"

namespace skarrow {
namespace {

using testing::TestGame;

// Low energy in the gentle look: the bar never goes dark; from the second its blink would
// start, it breathes every 100 ms to 255 - 165 * (1 - cos(2 pi k / 20)) / 2 at step k, dimmest
// (90) at step 10, and stands whole again once the energy is back.
TEST(GentleLookTest, TheEnergyBarPulsesSlowlyInsteadOfBlinking) {
  TestGame game;
  game.app.controls().gentleFlashes = true;
  FrmGam& gam = testing::openPlayfield(game);
  game.script.random.script({0.5f});
  setupSection(gam);
  for (ui::Image* vorlak : gam.Vorlak) vorlak->visible = false;
  gam.tmrTim->start();
  game.script.game.energy = 20;
  game.advance(1040);  // the first tick starts the blink timer, whose first change is due now
  EXPECT_TRUE(gam.tmrEngBlk->enabled());
  EXPECT_EQ(gam.picEng->opacity, 255);
  game.advance(500);
  EXPECT_EQ(gam.picEng->opacity, 173);  // step 5: 255 - 82.5, half away from zero
  game.advance(500);
  EXPECT_EQ(gam.picEng->opacity, 90);
  for (int i = 0; i < 40; ++i) {
    game.advance(25);
    EXPECT_TRUE(gam.picEng->visible && gam.picEngShd->visible) << i;
  }
  game.script.game.energy = 50;
  game.advance(200);
  EXPECT_FALSE(gam.tmrEngBlk->enabled());
  EXPECT_FALSE(gam.tmrEngPls->enabled());
  EXPECT_EQ(gam.picEng->opacity, 255);
}

// The flicker's timers run and draw as ever (the random draws of later games stay the same);
// only the brighter frame is never shown.
TEST(GentleLookTest, TheLogoStandsStillWhileItsFlickerRuns) {
  TestGame game;
  game.script.random.script({0.9f, 0.0625f, 0.1f, 0.1875f});
  FrmMnu& menu = testing::reachMenu(game);
  game.app.controls().gentleFlashes = true;
  game.advance(11301 + 1000 - 1);
  for (int i = 0; i < 100; ++i) {
    game.advance(10);
    EXPECT_EQ(menu.backPicture.name, "LogoAnim24") << i;
  }
  EXPECT_TRUE(menu.tmrBlkOn->enabled());
}

}  // namespace
}  // namespace skarrow
