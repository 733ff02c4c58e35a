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
  game.script.game = {7, 6, 777, 5, 9, 12.5f, 99, 98, 300, 100, 12};
  game.script.play.savingPlace = 4;
  game.press(keys::functionKey(1));
  // A new game: level 1 before its first section, no points, 1000 in money, no kills, full
  // energy, the weapon at power 3, efficiency 3, range 160 and 2500 ms, and no zaps.
  const GameState& g = game.script.game;
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.section, 0);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.money, 1000);
  EXPECT_EQ(g.kills, 0);
  EXPECT_EQ(g.energy, 100.0f);
  EXPECT_EQ(g.power, 3);
  EXPECT_EQ(g.efficiency, 3);
  EXPECT_EQ(g.range, 160);
  EXPECT_EQ(g.reloadTime, 2500);
  EXPECT_EQ(g.zaps, 0);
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

// The fade step by step on level 3 (started by its code): the text (0, 5n, 5n) up to step 51 and
// (0, 510 - 5n, 510 - 5n) after it, the shadow at half of it, halves going to the even
// neighbour; "Level" after step 37, the level's number at step 51; playfield and shop at 103.
TEST(IntoPlayTest, LevelMessageStepsColoursAndVoicesOneByOne) {
  TestGame game;
  menuReady(game);
  game.press(keys::functionKey(2));
  game.type("R2TB");
  game.press(keys::kEnter);
  FrmMsg& message = *game.find<FrmMsg>();
  EXPECT_EQ(message.lblMsg->text(), "Level 3");
  EXPECT_EQ(message.lblMsg->twin()->left, message.lblMsg->left + 4);
  EXPECT_EQ(message.lblMsg->twin()->top, message.lblMsg->top + 4);
  struct Step {
    int n;
    std::uint8_t text, shadow;  // green and blue alike
    std::vector<std::string> voices;
  };
  const Step steps[] = {{1, 5, 2, {}},
                        {3, 15, 8, {}},
                        {5, 25, 12, {}},
                        {37, 185, 92, {}},
                        {38, 190, 95, {"Level"}},
                        {50, 250, 125, {"Level"}},
                        {51, 255, 128, {"Level", "3"}},
                        {52, 250, 125, {"Level", "3"}},
                        {53, 245, 122, {"Level", "3"}},
                        {55, 235, 118, {"Level", "3"}},
                        {101, 5, 2, {"Level", "3"}},
                        {102, 0, 0, {"Level", "3"}}};
  int at = 0;
  for (const Step& s : steps) {
    game.advance(97 * (s.n - at) - 1);
    EXPECT_EQ(game.script.play.messageStep, s.n - 1);
    game.advance(1);
    at = s.n;
    EXPECT_EQ(game.script.play.messageStep, s.n);
    EXPECT_EQ(message.lblMsg->color(), ui::rgb(0, s.text, s.text)) << s.n;
    EXPECT_EQ(message.lblMsg->twin()->color(), ui::rgb(0, s.shadow, s.shadow)) << s.n;
    EXPECT_EQ(game.audio.played(Channel::Voice), s.voices) << s.n;
  }
  EXPECT_EQ(game.find<FrmGam>(), nullptr);
  game.advance(97);
  EXPECT_EQ(game.find<FrmMsg>(), nullptr);
  EXPECT_TRUE(game.visible(game.find<FrmGam>()));
  ASSERT_TRUE(game.visible(game.find<FrmShp>()));
  EXPECT_EQ(game.find<FrmGam>()->lblLvl->text(), "3");
}

}  // namespace
}  // namespace skarrow
