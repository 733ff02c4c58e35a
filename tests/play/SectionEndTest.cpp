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
  gam.Exit->visible = false;
  checkExit(gam);
  EXPECT_FALSE(gam.tmrExt->enabled());  // no exit on the field
  // The exit's corner against the figure's, each way: eight pixels off is too far.
  struct Offset {
    float dx, dy;
    bool leaves;
  };
  const Offset offsets[] = {{-8, 0, false},   {-7.9f, 0, true}, {8, 0, false},
                            {7.9f, 0, true},  {0, -8, false},   {0, -7.9f, true},
                            {0, 8, false},    {0, 7.9f, true},  {7.9f, -7.9f, true},
                            {7.9f, 8, false}, {-8, 7.9f, false}};
  for (const Offset& o : offsets) {
    standOnExit(gam, o.dx);
    gam.Exit->top = gam.Player->top + o.dy;
    checkExit(gam);
    EXPECT_EQ(gam.tmrExt->enabled(), o.leaves) << o.dx << ", " << o.dy;
    gam.tmrExt->stop();
  }
}

// Leaving stops the clock, the popup and the figure's step, lets go of the arrows and empties
// the speed gauge.
TEST(SectionEndTest, LeavingStopsTheClockTheFigureAndTheArrows) {
  TestGame game;
  FrmGam& gam = playing(game, 2, 4);
  PlayState& p = game.script.play;
  p.keyFound = true;
  p.arrowUp = p.arrowRight = p.arrowDown = p.arrowLeft = true;
  p.speed = 7;
  drawSpeedGauge(gam);
  gam.tmrScr->start();
  gam.tmrPlyMov->setInterval(120);
  clearField(gam);  // the clearing bonus restarts the popup: this test is about the stops
  p.timeLeft = 0;
  standOnExit(gam);
  checkExit(gam);
  EXPECT_FALSE(gam.tmrTim->enabled());
  EXPECT_EQ(gam.tmrPlyMov->interval(), 0);  // an interval of 0 never fires
  EXPECT_FALSE(p.anyArrow());
  EXPECT_EQ(p.speed, 0);
  EXPECT_FALSE(gam.picSpd->visible);
  EXPECT_TRUE(gam.tmrExt->enabled());
  EXPECT_EQ(gam.tmrExt->interval(), 1000);
}

TEST(SectionEndTest, ExitBonusIsTheTimeLeftAndAClearingBonusForEachEmptyKind) {
  struct Case {
    int level, section, seconds;
    bool cleared;
    int32_t bonus;
  };
  for (const Case& c :
       {Case{3, 4, 90, true, 4500 + 2 * 3000}, Case{9, 4, 90, true, 4500 + 20000},
        Case{8, 9, 90, true, 4500 + 2 * 8000}, Case{1, 1, 1, true, 50 + 2 * 1000},
        Case{2, 2, 0, false, 0}, Case{5, 7, 37, false, 37 * 50}, Case{2, 10, 90, true, 0}}) {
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

// One clearing bonus for no Vorlak left, one for no object left, each alone.
TEST(SectionEndTest, EachEmptyKindBringsOneClearingBonus) {
  for (bool vorlaksGone : {true, false}) {
    TestGame game;
    FrmGam& gam = playing(game, 4, 5);
    game.script.play.keyFound = true;
    game.script.play.timeLeft = 10;
    game.script.game.score = 0;
    clearField(gam);
    if (vorlaksGone)
      gam.Object[283]->visible = true;  // the last slot counts too
    else
      gam.Vorlak[49]->visible = true;
    standOnExit(gam);
    checkExit(gam);
    EXPECT_EQ(game.script.game.score, 10 * 50 + 4000) << vorlaksGone;
    EXPECT_EQ(game.script.play.exitBonus, 10 * 50 + 4000) << vorlaksGone;
  }
}

TEST(SectionEndTest, VoicesOnLeavingTheNinthAndTheFinalSection) {
  struct Case {
    int level, section;
    std::vector<std::string> voices;
    bool bonus = false;  // a bonus section played after this section
  };
  const Case cases[] = {{2, 9, {"Skarrow"}},
                        {9, 9, {"Skarrow"}},
                        {3, 9, {"Skarrow"}, true},
                        {1, 10, {"LevelCompleted"}},
                        {8, 10, {"LevelCompleted"}},
                        {8, 10, {}, true},
                        {9, 10, {}},
                        {2, 5, {}},
                        {2, 8, {}}};
  for (const Case& c : cases) {
    TestGame game;
    FrmGam& gam = playing(game, c.level, c.section);
    game.script.play.bonusSection = c.bonus;
    game.audio.log.clear();
    game.script.play.keyFound = true;
    standOnExit(gam);
    checkExit(gam);
    EXPECT_EQ(game.audio.played(Channel::Voice), c.voices)
        << c.level << "-" << c.section << c.bonus;
    EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Exit"});
  }
}

// Everything of the playing area hidden, as the second after the exit leaves it.
void expectPlayingAreaEmpty(const FrmGam& gam, int section) {
  std::vector<const ui::Item*> items = {gam.Exit, gam.Player, gam.Points, gam.Key};
  items.insert(items.end(), gam.Background.begin(), gam.Background.end());
  items.insert(items.end(), gam.Vorlak.begin(), gam.Vorlak.end());
  items.insert(items.end(), gam.Insect.begin(), gam.Insect.end());
  items.insert(items.end(), gam.Object.begin(), gam.Object.end());
  for (const ui::Image* item : gam.specialItems()) items.push_back(item);
  for (const ui::Item* item : items) EXPECT_FALSE(item->visible) << item->name() << " " << section;
}

// What follows the second after the exit, by the section that was left.
TEST(SectionEndTest, TheLevelGoesOnThroughIntrosShopsAndTheNextLevelsMessage) {
  enum Next { Intro, Shop, Message, Final };
  const std::pair<int, Next> table[] = {{1, Intro}, {2, Intro},   {3, Shop},  {4, Intro},
                                        {5, Intro}, {6, Shop},    {7, Intro}, {8, Intro},
                                        {9, Final}, {10, Message}};
  for (auto [section, next] : table) {
    TestGame game;
    FrmGam& gam = playing(game, 4, section);
    game.script.play.keyFound = true;
    standOnExit(gam);
    checkExit(gam);
    gam.setWeaponLamp(false);
    for (ui::Line* insect : gam.Insect) insect->visible = true;
    for (ui::Image* item : gam.specialItems()) item->visible = true;
    gam.Key->visible = true;
    game.advance(999);
    EXPECT_TRUE(gam.Player->visible);
    game.advance(1);
    EXPECT_FALSE(gam.tmrExt->enabled());
    EXPECT_EQ(gam.shpFirRdy->fillColor, ui::rgb(0, 255, 0)) << section;  // ready again
    EXPECT_EQ(gam.shpFirRdy->borderColor, ui::rgb(0, 192, 0)) << section;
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
      expectPlayingAreaEmpty(gam, section);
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

// The final score of a completed game, as at game over: the kills factor, then rounded to a
// multiple of 50, halves to even.
TEST(SectionEndTest, LeavingTheFinalSectionOfLevelNineCompletesTheGame) {
  struct Case {
    int32_t score;
    int16_t kills;
    int32_t final;
  };
  const Case cases[] = {
      {200, 500, 250}, {125, 0, 100}, {175, 0, 200}, {1000, 1000, 2000}, {10000, 100, 10100}};
  for (const Case& c : cases) {
    TestGame game;
    testing::menuReady(game);
    FrmGam& gam = playing(game, 9, 10);
    game.script.bestPlayers.rows[9].score = 1000000;  // not good enough for the list
    game.script.game.score = c.score;
    game.script.game.kills = c.kills;
    game.script.play.keyFound = true;
    standOnExit(gam);
    checkExit(gam);
    EXPECT_EQ(game.script.game.score, c.score);  // no exit points in the final section
    game.advance(1000);
    EXPECT_EQ(game.script.game.level, 10);
    EXPECT_EQ(game.script.game.score, c.final) << c.score << " " << c.kills;
    EXPECT_EQ(game.find<FrmGam>(), nullptr);
    ASSERT_TRUE(game.visible(game.find<FrmMad>()));
  }
}

// Game over (its screen for 5 s) or all nine levels made (20 s); then the name entry when the
// score beats the tenth best, the menu, the list when the score reaches the tenth best (never
// for a game over without points), and only once the list has closed "The game has been
// finished." and the playfield closed.
TEST(SectionEndTest, TheEndLeadsThroughNameEntryAndListToTheMenu) {
  struct Case {
    bool completed;
    int32_t score, tenth;
    bool nameEntry, list;
  };
  const Case cases[] = {{false, 500, 500, false, true},  {false, 550, 500, true, true},
                        {false, 0, 0, false, false},     {false, 450, 500, false, false},
                        {true, 1000, 1000, false, true}, {true, 1050, 1000, true, true},
                        {true, 950, 1000, false, false}};
  for (const Case& c : cases) {
    const std::string what = (c.completed ? "made " : "over ") + std::to_string(c.score);
    TestGame game;
    FrmMnu& menu = testing::menuReady(game);
    FrmGam& gam = playing(game, c.completed ? 9 : 1, c.completed ? 10 : 1);
    game.app.hide(menu);
    clearField(gam);  // nothing to collect in the last tick
    game.writeDataFile("SavedGame3", "the game's own");
    game.script.play.savingPlace = 3;
    game.script.bestPlayers.rows[9].score = c.tenth;
    game.script.game.score = c.score;
    game.script.play.arrowLeft = true;
    const std::string before = menu.lblMsg->text();
    const int64_t endsAfter = c.completed ? 20000 : 5000;
    game.audio.log.clear();
    if (c.completed) {
      game.script.play.keyFound = true;
      standOnExit(gam);
      checkExit(gam);
      game.advance(1000);
      ASSERT_TRUE(game.visible(game.find<FrmMad>())) << what;
      EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Made"});
      EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"Congratulations"});
    } else {
      game.script.game.energy = 0;
      game.advance(40);
      ASSERT_TRUE(game.visible(game.find<FrmOvr>())) << what;
      EXPECT_FALSE(gam.tmrTim->enabled());
      EXPECT_FALSE(gam.picEng->visible);
      EXPECT_EQ(gam.lblScr->color(), ui::colors::kGold);
      EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"GameOver"});
      EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"GameOver"});
    }
    EXPECT_FALSE(game.script.play.anyArrow()) << what;
    EXPECT_FALSE(game.dataFileExists("SavedGame3")) << what;
    game.advance(endsAfter - 1);
    EXPECT_TRUE(game.visible(game.find<FrmOvr>()) || game.visible(game.find<FrmMad>())) << what;
    EXPECT_FALSE(menu.visible()) << what;
    game.advance(1);
    EXPECT_EQ(game.find<FrmOvr>(), nullptr) << what;
    EXPECT_EQ(game.visible(game.find<FrmNam>()), c.nameEntry) << what;
    if (c.nameEntry) {
      EXPECT_FALSE(menu.visible()) << what;
      // All levels made: the congratulations stay behind the name entry until it closes.
      EXPECT_EQ(game.find<FrmMad>() != nullptr, c.completed) << what;
      game.type("Ann");
      game.press(ui::keys::kEnter);
      EXPECT_EQ(game.script.bestPlayers.rows[0].playerName, "Ann");  // above the tenth best
    }
    EXPECT_EQ(game.find<FrmMad>(), nullptr) << what;
    EXPECT_TRUE(menu.visible()) << what;
    EXPECT_TRUE(menu.tmrBlkOn->enabled()) << what;
    const auto music = game.audio.played(Channel::Music);
    EXPECT_EQ(music.empty() ? "" : music.back(), "Menu") << what;
    ASSERT_EQ(game.visible(game.find<FrmTop>()), c.list) << what;
    if (c.list) {
      const auto effects = game.audio.played(Channel::Effect);
      EXPECT_EQ(effects.empty() ? "" : effects.back(), "Click") << what;
      EXPECT_EQ(menu.lblMsg->text(), before) << what;  // not yet: the list is being read
      EXPECT_EQ(game.find<FrmGam>() != nullptr, !c.completed) << what;
      game.press(ui::keys::kEscape);
      EXPECT_EQ(game.find<FrmTop>(), nullptr) << what;
    }
    EXPECT_EQ(menu.lblMsg->text(), "The game has been finished.") << what;
    EXPECT_EQ(menu.lblMsg->color(), ui::colors::kWhite) << what;
    EXPECT_EQ(game.find<FrmGam>(), nullptr) << what;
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
  ASSERT_TRUE(game.visible(game.find<FrmTop>()));
  EXPECT_EQ(menu.lblMsg->text().find("The game has been finished."), std::string::npos);
  game.press(ui::keys::kEscape);
  EXPECT_EQ(menu.lblMsg->text(), "The game has been finished. " + game.script.loadText(170));
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
}

}  // namespace
}  // namespace skarrow
