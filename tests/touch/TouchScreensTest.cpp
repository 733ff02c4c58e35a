#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TouchSupport.h"
#include "game/FrmCcl.h"
#include "app/FrmCod.h"
#include "app/FrmInf.h"
#include "app/FrmNam.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "game/FrmSec.h"
#include "shop/FrmShp.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Fingers;
using testing::menuReady;
using testing::TestGame;

// Lets time pass until `done` holds, a tenth of a second at a time, for at most a minute.
template <class Done>
bool waitFor(TestGame& game, Done done) {
  for (int i = 0; i < 600 && !done(); ++i) game.advance(100);
  return done();
}

ui::Point middleOf(const ui::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Taps the grid's key for `character`, turning to its page first.
void tapCharacter(Fingers& fingers, const std::string& character) {
  std::optional<ui::TouchControls::Grid> grid = fingers.game.app.touch().grid();
  ASSERT_TRUE(grid);
  auto on = [&] { return std::find(grid->keys.begin(), grid->keys.end(), character); };
  for (std::size_t page = 0; on() == grid->keys.end() && page < grid->tabs.size(); ++page) {
    fingers.tap(middleOf(grid->layout.tab(page, grid->tabs.size())));
    grid = fingers.game.app.touch().grid();
  }
  ASSERT_NE(on(), grid->keys.end()) << character;
  fingers.tap(middleOf(grid->layout.key(static_cast<std::size_t>(on() - grid->keys.begin()))));
}

void tapBackspace(Fingers& fingers) { tapCharacter(fingers, ui::TouchControls::kBackspaceLabel); }

// In a phone's window either way round, every screen on the way into play and out again.
TEST(TouchScreensTest, AFingerAloneGoesFromTheMenuIntoPlayAndBackThroughTheCancelQuestion) {
  for (const ui::TouchView view : {testing::windowOf(testing::kPhoneLong, testing::kPhoneShort),
                                   testing::windowOf(testing::kPhoneShort, testing::kPhoneLong)}) {
    TestGame game;
    FrmMnu& menu = menuReady(game);
    Fingers fingers(game, view);
    fingers.tap(menu.command(MenuCommand::Play));
    ASSERT_TRUE(game.visible(game.find<FrmMsg>()));
    ASSERT_TRUE(waitFor(game, [&] { return game.visible(game.find<FrmShp>()); }));
    fingers.tap(*game.find<FrmShp>()->lblOK);
    FrmSec* intro = game.find<FrmSec>();
    ASSERT_TRUE(game.visible(intro));
    EXPECT_EQ(intro->lblTxt->text(), "Hit space bar when ready.") << "the game's own words stay";

    fingers.tap({view.width / 2, view.height / 2});  // anywhere
    FrmGam& gam = *game.find<FrmGam>();
    EXPECT_EQ(game.app.activeScreen(), &gam);
    EXPECT_TRUE(gam.tmrTim->enabled());
    EXPECT_TRUE(game.app.touch().showsPlayControls());

    fingers.down(1, fingers.stickToward(2));
    game.advance(400);
    EXPECT_EQ(game.script.play.facing, 2);
    EXPECT_LT(game.script.game.energy, 100) << "the figure walked";
    fingers.up(1, fingers.stickToward(2));

    fingers.tap(fingers.button(ui::TouchButton::Leave));
    FrmCcl* question = game.find<FrmCcl>();
    ASSERT_TRUE(game.visible(question));
    fingers.tap(*question->lblOK);
    ASSERT_TRUE(waitFor(game, [&] { return game.app.activeScreen() == game.find<FrmMnu>(); }));
    EXPECT_EQ(game.find<FrmGam>(), nullptr);
  }
}

// The credits end early only at Esc: a tap does it.
TEST(TouchScreensTest, ATapEndsTheCreditsAsEscDoes) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  Fingers fingers(game);
  fingers.tap(menu.command(MenuCommand::Inf));
  ASSERT_TRUE(game.visible(game.find<FrmInf>()));
  game.advance(2000);
  fingers.tap({fingers.view().width / 2, fingers.view().height * 0.8f});
  game.advance(100);
  EXPECT_EQ(game.find<FrmInf>(), nullptr);
}

TEST(TouchScreensTest, ACodeIsTypedOnTheGridAndAKeyPutsTheGridAway) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  Fingers fingers(game);
  fingers.tap(menu.command(MenuCommand::Code));
  FrmCod* entry = game.find<FrmCod>();
  ASSERT_TRUE(game.visible(entry));
  std::optional<ui::TouchControls::Grid> grid = game.app.touch().grid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->tabs, (std::vector<std::string>{"ABC", "012"}));

  for (const char* c : {"S", "A", "X", "V", "1"}) tapCharacter(fingers, c);
  EXPECT_EQ(entry->lblCod->text(), "SAXV");
  tapBackspace(fingers);
  tapBackspace(fingers);
  tapCharacter(fingers, "V");
  tapCharacter(fingers, "1");
  EXPECT_EQ(entry->lblCod->text(), "SAV1");
  EXPECT_TRUE(entry->lblOK->visible);

  // A finger that slides off its key before lifting types nothing.
  tapBackspace(fingers);
  grid = game.app.touch().grid();
  const auto at = std::find(grid->keys.begin(), grid->keys.end(), "2");
  ASSERT_NE(at, grid->keys.end());
  const ui::Rect key = grid->layout.key(static_cast<std::size_t>(at - grid->keys.begin()));
  fingers.down(3, middleOf(key));
  fingers.up(3, {key.x + key.w / 2, key.y - key.h});
  EXPECT_EQ(entry->lblCod->text(), "SAV");

  game.press(ui::keys::letter('Q'));
  EXPECT_FALSE(game.app.touch().grid()) << "the keyboard is there";
  fingers.tap(*entry->lblCcl);
  EXPECT_FALSE(game.visible(game.find<FrmCod>()));
}

TEST(TouchScreensTest, ANameIsTypedOnTheGridWithTheSignsItTakes) {
  TestGame game;
  menuReady(game);
  game.script.game.score = 5000;
  Fingers fingers(game);
  fingers.tap({1, 1});  // the game was played by touch
  FrmNam* entry = nullptr;
  game.app.dispatch([&] { entry = &openScreen<FrmNam>(game.script, [] {}); });
  ASSERT_TRUE(game.visible(entry));
  for (const char* c : {"J", "o", " ", "Ü", "!"}) tapCharacter(fingers, c);
  EXPECT_EQ(entry->lblNam->text(), "Jo Ü!");
  tapBackspace(fingers);
  EXPECT_EQ(entry->lblNam->text(), "Jo Ü");
}

}  // namespace
}  // namespace skarrow
