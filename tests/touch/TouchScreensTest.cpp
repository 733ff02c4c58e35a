#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TouchSupport.h"
#include "app/FrmCod.h"
#include "app/FrmInf.h"
#include "app/FrmNam.h"
#include "app/MenuTestSupport.h"
#include "game/FrmCcl.h"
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

// A new screen takes no finger for a short while: the tests wait it out, as a player reads it.
void settle(TestGame& game) { game.advance(ui::TouchControls::kGuardMs); }

// An item's drawn place in the window's pixels.
ui::Rect drawn(const Fingers& fingers, const ui::Item& item) {
  const ui::Screen& s = item.screen();
  const ui::Point a =
      fingers.view().toWindow({s.position().x + item.left, s.position().y + item.top});
  const ui::Point b = fingers.view().toWindow(
      {s.position().x + item.left + item.width, s.position().y + item.top + item.height});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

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
    settle(game);
    fingers.tap(*game.find<FrmShp>()->lblOK);
    FrmSec* intro = game.find<FrmSec>();
    ASSERT_TRUE(game.visible(intro));
    EXPECT_EQ(intro->lblTxt->text(), "Hit space bar when ready.") << "the game's own words stay";

    settle(game);
    fingers.tap({view.width / 2, view.height / 2});  // anywhere
    FrmGam& gam = *game.find<FrmGam>();
    EXPECT_EQ(game.app.activeScreen(), &gam);
    EXPECT_TRUE(gam.tmrTim->enabled());
    EXPECT_TRUE(game.app.touch().showsPlayControls());

    settle(game);
    fingers.down(1, fingers.stickToward(2));
    game.advance(400);
    EXPECT_EQ(game.script.play.facing, 2);
    EXPECT_LT(game.script.game.energy, 100) << "the figure walked";
    fingers.up(1, fingers.stickToward(2));

    fingers.tap(fingers.button(ui::TouchButton::Leave));
    FrmCcl* question = game.find<FrmCcl>();
    ASSERT_TRUE(game.visible(question));
    settle(game);
    fingers.tap(*question->lblOK);
    EXPECT_TRUE(game.visible(question))
        << "the first tap only lights the answer that ends the game";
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
  settle(game);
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
  settle(game);  // the grid went away: the screen's own commands came up under the fingers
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
  settle(game);
  for (const char* c : {"J", "o", " ", "Ü", "!"}) tapCharacter(fingers, c);
  EXPECT_EQ(entry->lblNam->text(), "Jo Ü!");
  tapBackspace(fingers);
  EXPECT_EQ(entry->lblNam->text(), "Jo Ü");
}

// The menu's commands are drawn far smaller than a thumb on a phone: each answers over a thumb's
// size around it, and in the gap between two the nearer takes the finger.
TEST(TouchScreensTest, EachCommandAnswersOverAThumbsSizeAndTheNearerTakesTheGap) {
  const float thumb = 48 * testing::kPhoneDensity;  // 48 CSS pixels
  for (const ui::TouchView view : {testing::windowOf(testing::kPhoneLong, testing::kPhoneShort),
                                   testing::windowOf(testing::kPhoneShort, testing::kPhoneLong)}) {
    for (const float part : {0.3f, 0.7f}) {
      TestGame game;
      FrmMnu& menu = menuReady(game);
      Fingers fingers(game, view);
      const std::vector<ui::Rect> areas = game.app.touch().targets();
      ASSERT_EQ(areas.size(), 8u) << "the menu's eight commands";
      for (const ui::Rect& a : areas) {
        EXPECT_GE(a.w, thumb - 0.01f);
        EXPECT_GE(a.h, thumb - 0.01f);
      }
      // "Start Game" and "Enter Level Code" below it, less than a thumb apart.
      const ui::Rect play = drawn(fingers, menu.command(MenuCommand::Play));
      const ui::Rect code = drawn(fingers, menu.command(MenuCommand::Code));
      const float gap = code.y - (play.y + play.h);
      ASSERT_GT(gap, 0);
      ASSERT_LT(gap, thumb);
      fingers.tap({play.x + play.w / 2, play.y + play.h + part * gap});
      if (part < 0.5f) {
        EXPECT_TRUE(game.visible(game.find<FrmMsg>())) << "nearer Start Game";
      } else {
        EXPECT_TRUE(game.visible(game.find<FrmCod>())) << "nearer the code entry";
      }
    }
  }
}

// The letter grids of the code entry and the name entry, either way round: each key and each
// page key is a thumb's size at least, wherever the grid finds its room.
TEST(TouchScreensTest, EveryKeyOfTheGridsIsAThumbsSizeEitherWayRound) {
  const float thumb = 48 * testing::kPhoneDensity;  // 48 CSS pixels
  for (const bool upright : {false, true}) {
    const ui::TouchView view = upright
                                   ? testing::windowOf(testing::kPhoneShort, testing::kPhoneLong)
                                   : testing::windowOf(testing::kPhoneLong, testing::kPhoneShort);
    for (const bool name : {false, true}) {
      TestGame game;
      FrmMnu& menu = menuReady(game);
      game.script.game.score = 5000;
      Fingers fingers(game, view);
      if (name)
        game.app.dispatch([&] { openScreen<FrmNam>(game.script, [] {}); });
      else
        fingers.tap(menu.command(MenuCommand::Code));
      fingers.tap({1, 1});  // the game is played by touch
      const std::optional<ui::TouchControls::Grid> grid = game.app.touch().grid();
      ASSERT_TRUE(grid);
      const char* what = name ? (upright ? "name entry upright" : "name entry across")
                              : (upright ? "code entry upright" : "code entry across");
      for (std::size_t i = 0; i < grid->tabs.size(); ++i) {
        EXPECT_GE(grid->layout.tab(i, grid->tabs.size()).w, thumb) << what << ", page key " << i;
        EXPECT_GE(grid->layout.tab(i, grid->tabs.size()).h, thumb) << what << ", page key " << i;
      }
      for (std::size_t i = 0; i < grid->keys.size(); ++i) {
        EXPECT_GE(grid->layout.key(i).w, thumb) << what << ", key " << i;
        EXPECT_GE(grid->layout.key(i).h, thumb) << what << ", key " << i;
      }
    }
  }
}

// The slip: a thumb tapping shoot as the game ends must not type a name on the grid that comes
// up where the buttons were.
TEST(TouchScreensTest, AGridThatComesUpUnderAFingerTakesNeitherItNorTheTapsJustAfter) {
  TestGame game;
  menuReady(game);
  game.script.game.score = 5000;
  Fingers fingers(game);
  fingers.tap({1, 1});  // the game is played by touch
  // Where the grid's first key stands, from a first look at the entry.
  FrmNam* entry = nullptr;
  game.app.dispatch([&] { entry = &openScreen<FrmNam>(game.script, [] {}); });
  std::optional<ui::TouchControls::Grid> grid = game.app.touch().grid();
  ASSERT_TRUE(grid);
  const ui::Point under = middleOf(grid->layout.key(0));
  const std::string key = grid->keys[0];
  game.app.dispatch([&] { game.app.close(*entry); });
  game.advance(1000);

  fingers.down(1, under);
  game.app.dispatch([&] { entry = &openScreen<FrmNam>(game.script, [] {}); });
  ASSERT_TRUE(game.visible(entry));
  grid = game.app.touch().grid();
  ASSERT_TRUE(grid);
  ASSERT_TRUE(grid->layout.key(0).contains(under.x, under.y))
      << "the grid came up under the finger";

  fingers.up(1, under);
  EXPECT_EQ(entry->lblNam->text(), "") << "the finger that was down";
  for (int tap = 0; tap < 3; ++tap) {  // at 150, 300 and 450 ms
    game.advance(150);
    fingers.tap(under);
  }
  EXPECT_EQ(entry->lblNam->text(), "") << "taps in the guard time";
  game.advance(ui::TouchControls::kGuardMs);
  fingers.tap(under);
  EXPECT_EQ(entry->lblNam->text(), key) << "a tap after it types";
}

// "No" resumes at once; "Yes", which ends the game, takes a second tap; a tap elsewhere between
// the two starts over.
TEST(TouchScreensTest, TheAnswerThatEndsTheGameTakesTwoTapsTheSafeOneOne) {
  struct Case {
    bool safe;
    bool tapElsewhereBetween;
    bool endedAfterTwo;
  };
  for (const Case c :
       {Case{true, false, false}, Case{false, false, true}, Case{false, true, false}}) {
    TestGame game;
    FrmMnu& menu = menuReady(game);
    Fingers fingers(game);
    fingers.tap(menu.command(MenuCommand::Play));
    ASSERT_TRUE(waitFor(game, [&] { return game.visible(game.find<FrmShp>()); }));
    settle(game);
    fingers.tap(*game.find<FrmShp>()->lblOK);
    settle(game);
    fingers.tap({fingers.view().width / 2, fingers.view().height / 2});
    settle(game);
    fingers.tap(fingers.button(ui::TouchButton::Leave));
    FrmCcl* question = game.find<FrmCcl>();
    ASSERT_TRUE(game.visible(question));
    settle(game);
    ui::Label& answer = c.safe ? *question->lblCcl : *question->lblOK;
    fingers.tap(answer);
    if (c.safe) {
      EXPECT_FALSE(game.visible(game.find<FrmCcl>())) << "No resumed at one tap";
      continue;
    }
    EXPECT_TRUE(game.visible(question));
    if (c.tapElsewhereBetween) fingers.tap({1, 1});
    fingers.tap(answer);
    game.advance(100);
    EXPECT_EQ(game.find<FrmGam>() == nullptr, c.endedAfterTwo);
  }
}

}  // namespace
}  // namespace skarrow
