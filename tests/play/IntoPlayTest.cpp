#include <gtest/gtest.h>

#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "game/FrmSec.h"
#include "shop/FrmShp.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::reachMenu;
using testing::TestGame;
namespace keys = ui::keys;

TEST(IntoPlayTest, StartGameDuringTheOpeningSequenceDoesNothing) {
  TestGame game;
  reachMenu(game);
  game.audio.log.clear();
  game.press(keys::functionKey(1));
  EXPECT_EQ(game.find<FrmMsg>(), nullptr);
  EXPECT_TRUE(game.audio.log.empty());
}

TEST(IntoPlayTest, StartGameResetsTheGameAndLeavesTheMenuForTheLevelMessage) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  game.script.game.score = 777;
  game.script.game.level = 5;
  game.script.play.savingPlace = 4;
  game.press(keys::functionKey(1));
  EXPECT_EQ(game.script.game, GameState{});
  EXPECT_EQ(game.script.play.savingPlace, 0);
  EXPECT_FALSE(menu.visible());
  EXPECT_FALSE(menu.tmrBlkOn->enabled());
  ASSERT_TRUE(game.visible(game.find<FrmMsg>()));
  EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Click"});
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Intro"});
}

// "Level 1" fades in to cyan and out to black over 103 steps of 97 ms, saying "Level" after step
// 37 and the number at the brightest moment; then the playfield opens with the shop in front.
TEST(IntoPlayTest, LevelMessageFadesWithItsVoicesThenOpensPlayfieldAndShop) {
  TestGame game;
  menuReady(game);
  game.press(keys::functionKey(1));
  FrmMsg& message = *game.find<FrmMsg>();
  EXPECT_EQ(message.lblMsg->text(), "Level 1");
  EXPECT_FLOAT_EQ(message.lblMsg->left + message.lblMsg->width / 2, 512);
  game.advance(97 * 38);
  EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"Level"});
  game.advance(97 * 13);  // step 51
  EXPECT_EQ(message.lblMsg->color(), ui::rgb(0, 255, 255));
  EXPECT_EQ(message.lblMsg->twin()->color(), ui::rgb(0, 128, 128));  // 127.5 to the even 128
  EXPECT_EQ(game.audio.played(Channel::Voice), (std::vector<std::string>{"Level", "1"}));
  game.advance(97 * 51);  // step 102: nearly black again
  EXPECT_EQ(message.lblMsg->color(), ui::rgb(0, 0, 0));
  EXPECT_EQ(game.find<FrmGam>(), nullptr);
  game.press(keys::kSpace);  // keys cannot skip it
  game.advance(97);
  EXPECT_EQ(game.find<FrmMsg>(), nullptr);
  EXPECT_TRUE(game.visible(game.find<FrmGam>()));
  ASSERT_TRUE(game.visible(game.find<FrmShp>()));
  EXPECT_TRUE(game.app.isModal(*game.find<FrmShp>()));
}

}  // namespace
}  // namespace skarrow
