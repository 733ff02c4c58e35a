#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/FrmInf.h"
#include "app/FrmMan.h"
#include "app/FrmMus.h"
#include "app/FrmSet.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::settingsLine;
using testing::TestGame;
namespace keys = ui::keys;

bool jukeboxOffered(const FrmMnu& menu) {
  const ui::Label& mus = menu.command(MenuCommand::Mus);
  return mus.visible && mus.twin()->visible && menu.keyLabels[4]->visible;
}

// Music down to 0 on the settings screen takes the jukebox off the menu; music back on brings it
// back with the menu tune.
TEST(MenuRoundTripTest, SettingsSavedWithoutMusicTakeTheJukeboxAwayAndBackAgain) {
  TestGame game;
  FrmMnu& menu = menuReady(game, settingsLine(0, true, 5));
  ASSERT_TRUE(jukeboxOffered(menu));

  game.press(keys::functionKey(6));
  game.click(game.label(*game.find<FrmSet>(), "lblVolMusMin"));
  game.press(keys::kEnter);
  EXPECT_EQ(game.find<FrmSet>(), nullptr);
  EXPECT_FALSE(jukeboxOffered(menu));
  game.press(keys::functionKey(5));
  EXPECT_EQ(game.find<FrmMus>(), nullptr);

  game.press(keys::functionKey(6));
  game.click(game.label(*game.find<FrmSet>(), "lblVolMusPls"));
  game.audio.log.clear();
  game.press(keys::kEnter);
  EXPECT_TRUE(jukeboxOffered(menu));
  EXPECT_EQ(game.audio.played(Channel::Music).back(), "Menu");
  game.press(keys::functionKey(5));
  EXPECT_TRUE(game.visible(game.find<FrmMus>()));
}

// After the credits the menu builds itself up again from the full logo: the menu tune from its
// start, the commands one by one, the welcome, and commands work again once it is done.
TEST(MenuRoundTripTest, CreditsEndIntoTheMenusReplayOfItsLastSteps) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  game.press(keys::functionKey(7));
  ASSERT_TRUE(game.visible(game.find<FrmInf>()));
  game.press(keys::kEscape);  // ends the scroll on its next tick
  game.advance(32);
  ASSERT_EQ(game.find<FrmInf>(), nullptr);
  EXPECT_FALSE(menu.command(MenuCommand::Play).visible);
  game.audio.log.clear();

  game.advance(27 * 50);  // steps 24 .. 50
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Menu"});
  EXPECT_TRUE(menu.command(MenuCommand::Qut).visible);
  game.press(keys::functionKey(4));  // step 50: still ignored
  EXPECT_EQ(game.find<FrmMan>(), nullptr);

  game.advance(50);  // step 51
  EXPECT_EQ(game.script.sequenceStep, 51);
  EXPECT_TRUE(menu.lblMsg->visible);
  EXPECT_EQ(menu.lblMsg->text(), "Welcome to SKARROW!");
  game.press(keys::functionKey(4));
  EXPECT_TRUE(game.visible(game.find<FrmMan>()));
}

}  // namespace
}  // namespace skarrow
