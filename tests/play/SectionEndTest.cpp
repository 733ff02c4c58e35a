#include <gtest/gtest.h>

#include "app/FrmMnu.h"
#include "app/FrmNam.h"
#include "app/FrmTop.h"
#include "app/MenuTestSupport.h"
#include "game/FrmMad.h"
#include "game/FrmMsg.h"
#include "game/FrmOvr.h"
#include "game/FrmSec.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"
#include "shop/FrmShp.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;

// A section of `level` just set up as section `section`, with its clock running.
FrmGam& playing(TestGame& game, int level, int section) {
  FrmGam& gam = openPlayfield(game);
  game.script.game.level = static_cast<int16_t>(level);
  game.script.game.section = static_cast<int16_t>(section - 1);
  game.script.random.seed(1);  // the menu seeds from the wall clock: the same section every run
  game.script.random.script({0.5f});
  setupSection(gam);
  gam.tmrTim->start();
  return gam;
}

void standOnExit(FrmGam& gam, float dx = 0) {
  gam.Exit->visible = true;
  gam.Exit->left = gam.Player->left + dx;
  gam.Exit->top = gam.Player->top;
}

void clearField(FrmGam& gam) {
  for (ui::Image* vorlak : gam.Vorlak) vorlak->visible = false;
  for (ui::Image* object : gam.Object) object->visible = false;
}

TEST(SectionEndTest, ExitNeedsTheKeyAndTheFigureStrictlyWithinEightPixels) {
  TestGame game;
  FrmGam& gam = playing(game, 1, 1);
  standOnExit(gam);
  checkExit(gam);
  EXPECT_FALSE(gam.tmrExt->enabled());  // no key yet
  game.script.play.keyFound = true;
  standOnExit(gam, -8);
  checkExit(gam);
  EXPECT_FALSE(gam.tmrExt->enabled());
  standOnExit(gam, -7.9f);
  checkExit(gam);
  EXPECT_TRUE(gam.tmrExt->enabled());
  EXPECT_FALSE(gam.tmrTim->enabled());
  EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Exit"});
}

TEST(SectionEndTest, ExitBonusIsTheTimeLeftAndAClearingBonusForEachEmptyKind) {
  struct Case {
    int level, section, seconds;
    bool cleared;
    int32_t bonus;
  };
  for (const Case& c : {Case{3, 4, 90, true, 4500 + 2 * 3000}, Case{9, 4, 90, true, 4500 + 20000},
                        Case{2, 2, 0, false, 0}, Case{2, 10, 90, true, 0}}) {
    TestGame game;
    FrmGam& gam = playing(game, c.level, c.section);
    game.script.play.keyFound = true;
    game.script.play.timeLeft = c.seconds;
    game.script.game.score = 1000;
    if (c.cleared) clearField(gam);
    standOnExit(gam);
    checkExit(gam);
    EXPECT_EQ(game.script.game.score, 1000 + c.bonus) << c.level << "-" << c.section;
    EXPECT_EQ(gam.Points->visible, c.bonus > 0);
    if (c.bonus > 0) {
      EXPECT_EQ(gam.Points->text(), std::to_string(c.bonus));
      EXPECT_EQ(gam.lblScr->text(), formatDigits(1000 + c.bonus, 8));
    }
  }
}

TEST(SectionEndTest, VoicesOnLeavingTheNinthAndTheFinalSection) {
  struct Case {
    int level, section;
    std::vector<std::string> voices;
  };
  for (const Case& c : {Case{2, 9, {"Skarrow"}}, Case{2, 10, {"LevelCompleted"}}, Case{9, 10, {}},
                        Case{2, 5, {}}}) {
    TestGame game;
    FrmGam& gam = playing(game, c.level, c.section);
    game.audio.log.clear();
    game.script.play.keyFound = true;
    standOnExit(gam);
    checkExit(gam);
    EXPECT_EQ(game.audio.played(Channel::Voice), c.voices) << c.level << "-" << c.section;
  }
}

// What follows the second after the exit, by the section that was left.
TEST(SectionEndTest, TheLevelGoesOnThroughIntrosShopsAndTheNextLevelsMessage) {
  enum Next { Intro, Shop, Message, Final };
  for (auto [section, next] : {std::pair{1, Intro}, std::pair{3, Shop}, std::pair{6, Shop},
                               std::pair{9, Final}, std::pair{10, Message}}) {
    TestGame game;
    FrmGam& gam = playing(game, 4, section);
    game.script.play.keyFound = true;
    standOnExit(gam);
    checkExit(gam);
    game.advance(999);
    EXPECT_TRUE(gam.Player->visible);
    game.advance(1);
    EXPECT_FALSE(gam.tmrExt->enabled());
    EXPECT_EQ(game.visible(game.find<FrmSec>()), next == Intro) << section;
    EXPECT_EQ(game.visible(game.find<FrmShp>()), next == Shop) << section;
    EXPECT_EQ(game.visible(game.find<FrmMsg>()), next == Message) << section;
    if (next == Message) {
      EXPECT_EQ(game.script.game.level, 5);
      EXPECT_EQ(game.script.game.section, 0);
    }
    if (next == Intro || next == Final)
      EXPECT_EQ(game.script.game.section, section + 1);  // the intro set it up
    else
      EXPECT_FALSE(gam.Player->visible);
    EXPECT_EQ(gam.tmrTim->enabled(), next == Final);  // the final section starts at once
  }
}

TEST(SectionEndTest, ABonusSectionLeadsOnAsTheSectionBeforeIt) {
  for (auto [section, shop] : {std::pair{3, true}, std::pair{9, false}}) {
    TestGame game;
    FrmGam& gam = playing(game, 1, section);
    clearPlayfield(gam);
    game.script.random.script({0.995f});
    setupSection(gam);
    ASSERT_TRUE(game.script.play.bonusSection);
    standOnExit(gam);
    game.script.game.score = 0;
    checkExit(gam);
    EXPECT_EQ(game.script.game.score, 0);  // no exit points in a bonus section
    game.advance(1000);
    EXPECT_EQ(game.visible(game.find<FrmShp>()), shop);
    if (!shop) {
      EXPECT_EQ(game.script.game.section, 10);
      EXPECT_FALSE(game.find<FrmSec>());  // the final section starts at once
      EXPECT_TRUE(gam.tmrTim->enabled());
    }
  }
}

TEST(SectionEndTest, LeavingTheFinalSectionOfLevelNineCompletesTheGame) {
  TestGame game;
  testing::menuReady(game);
  FrmGam& gam = playing(game, 9, 10);
  game.script.bestPlayers.rows[9].score = 1000;  // not good enough for the list
  game.script.game.score = 200;
  game.script.game.kills = 500;
  standOnExit(gam);
  checkExit(gam);
  game.advance(1000);
  EXPECT_EQ(game.script.game.level, 10);
  EXPECT_EQ(game.script.game.score, 250);
  EXPECT_EQ(game.find<FrmGam>(), nullptr);
  ASSERT_TRUE(game.visible(game.find<FrmMad>()));
  EXPECT_EQ(game.audio.played(Channel::Music).back(), "Made");
  game.advance(20000);
  EXPECT_EQ(game.find<FrmMad>(), nullptr);
  FrmMnu& menu = *game.find<FrmMnu>();
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(menu.lblMsg->text(), "The game has been finished.");
}

TEST(SectionEndTest, GameOverStopsTheClockAndReturnsToTheMenuAfterFiveSeconds) {
  TestGame game;
  FrmMnu& menu = testing::menuReady(game);
  FrmGam& gam = playing(game, 1, 1);
  game.app.hide(menu);
  game.script.game.energy = 0;
  game.script.play.arrowUp = true;
  game.advance(40);
  EXPECT_FALSE(gam.tmrTim->enabled());
  EXPECT_FALSE(gam.picEng->visible);
  EXPECT_EQ(gam.lblScr->color(), ui::colors::kGold);
  ASSERT_TRUE(game.visible(game.find<FrmOvr>()));
  EXPECT_FALSE(game.script.play.arrowUp);
  game.advance(5000);
  EXPECT_EQ(game.find<FrmOvr>(), nullptr);
  EXPECT_EQ(game.find<FrmGam>(), nullptr);
  EXPECT_TRUE(menu.visible());
  EXPECT_TRUE(menu.tmrBlkOn->enabled());
  EXPECT_EQ(menu.lblMsg->text(), "The game has been finished.");
  EXPECT_EQ(game.audio.played(Channel::Music).back(), "Menu");
}

// The name entry needs a score above the tenth best; the list opens from a score equal to it,
// but never for a game over without points.
TEST(SectionEndTest, GameOverOpensTheNameEntryAndTheListByTheTenthBestScore) {
  struct Case {
    int32_t score, tenth;
    bool nameEntry, list;
  };
  for (const Case& c : {Case{500, 500, false, true}, Case{550, 500, true, true},
                        Case{0, 0, false, false}, Case{450, 500, false, false}}) {
    TestGame game;
    FrmMnu& menu = testing::menuReady(game);
    FrmGam& gam = playing(game, 1, 1);
    game.app.hide(menu);
    clearField(gam);  // nothing to collect in the last tick
    game.script.bestPlayers.rows[9].score = c.tenth;
    game.script.game.score = c.score;
    game.script.game.energy = 0;
    game.advance(40 + 5000);
    EXPECT_EQ(game.visible(game.find<FrmNam>()), c.nameEntry) << c.score;
    if (c.nameEntry) {
      EXPECT_EQ(game.find<FrmGam>(), &gam);  // still behind the name entry
      game.type("Ann");
      game.press(ui::keys::kEnter);
      EXPECT_EQ(game.script.bestPlayers.rows[0].playerName, "Ann");  // above the 500 of row 10
    }
    EXPECT_EQ(game.visible(game.find<FrmTop>()), c.list) << c.score;
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.lblMsg->text(), "The game has been finished.");
    EXPECT_EQ(game.find<FrmGam>(), nullptr);
  }
}

TEST(SectionEndTest, AnEntryTheFileCannotKeepIsSaidInRedAfterTheGame) {
  TestGame game;
  FrmMnu& menu = testing::menuReady(game);
  FrmGam& gam = playing(game, 1, 1);
  game.app.hide(menu);
  clearField(gam);
  std::filesystem::remove(game.root / "Data" / "BestPlayers");
  std::filesystem::create_directory(game.root / "Data" / "BestPlayers");  // cannot be written
  game.script.game.score = 5000;
  game.script.game.energy = 0;
  game.advance(40 + 5000);
  game.type("Bo");
  game.press(ui::keys::kEnter);
  EXPECT_EQ(game.script.bestPlayers.rows[0].playerName, "Bo");  // kept in memory
  EXPECT_EQ(menu.lblMsg->text(),
            "The game has been finished. " + game.script.loadText(170));
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
}

}  // namespace
}  // namespace skarrow
