#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/FrmCod.h"
#include "app/FrmExt.h"
#include "app/FrmMnu.h"
#include "app/FrmMus.h"
#include "app/FrmOut.h"
#include "app/FrmSet.h"
#include "app/FrmTop.h"
#include "app/MenuTestSupport.h"
#include "game/FrmCcl.h"
#include "game/FrmGam.h"
#include "play/PlayfieldFixture.h"
#include "ui/KeyCodes.h"
#include "ui/PadControl.h"

// The screens with commands worked with the keyboard alone: Tab, Shift+Tab and the arrows move
// the focus the gamepad has, Space presses it, Enter and Esc keep their meaning.
namespace skarrow {
namespace {

namespace keys = ui::keys;
using testing::TestGame;

std::string focusOf(const ui::Screen& screen) {
  return screen.pad.focus ? screen.pad.focus->name() : "";
}

// Tabs until `name` has the focus; fails after a whole round without it.
void tabTo(TestGame& game, const std::string& name) {
  const ui::Screen& screen = *game.app.activeScreen();
  for (int i = 0; i <= 40 && focusOf(screen) != name; ++i) game.press(keys::kTab);
  ASSERT_EQ(focusOf(screen), name);
}

// One round of Tab from where the focus stands: every command once, back where it began, and
// Shift+Tab goes back the same way.
void expectTabRound(TestGame& game) {
  const ui::Screen& screen = *game.app.activeScreen();
  const std::vector<ui::Item*> commands = ui::PadControl::commandsOf(screen);
  std::vector<std::string> forth, back;
  for (size_t i = 0; i < commands.size(); ++i) {
    forth.push_back(focusOf(screen));
    game.press(keys::kTab);
  }
  EXPECT_EQ(focusOf(screen), forth.front());
  for (size_t i = 0; i < commands.size(); ++i) {
    game.press(keys::kBackTab);
    back.insert(back.begin(), focusOf(screen));
  }
  std::set<std::string> all;
  for (const ui::Item* c : commands) all.insert(c->name());
  EXPECT_EQ(std::set<std::string>(forth.begin(), forth.end()), all);
  EXPECT_EQ(back, forth);
}

TEST(KeyboardFocus, TheSettingsAreChosenAndSavedWithTabAndSpace) {
  TestGame game;
  testing::menuReady(game);
  game.press(keys::functionKey(6));
  FrmSet& set = *game.find<FrmSet>();
  ui::Item* frame = nullptr;
  EXPECT_EQ(set.findItem("shpPadFocus"), nullptr) << "no focus before a key moves it";

  game.press(keys::kTab);  // shows where the focus stands: Save, which Enter presses
  EXPECT_EQ(focusOf(set), "lblOK");
  EXPECT_EQ(set.lblOK->color(), ui::colors::kGold) << "the command's own lit look";
  expectTabRound(game);

  for (const char* option : {"lblLng(1)", "lblScr(1)", "lblCur(2)", "lblVolEffPls"}) {
    tabTo(game, option);
    frame = set.findItem("shpPadFocus");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->visible) << option << ": an option without a lit look gets a frame";
    game.press(keys::kSpace);
    ASSERT_EQ(game.find<FrmSet>(), &set);
  }
  // The mouse takes the focus away; Enter still saves, as it always did.
  game.hover(game.label(set, "lblTtl"));
  EXPECT_FALSE(frame->visible);
  game.press(keys::kEnter);
  EXPECT_EQ(game.find<FrmSet>(), nullptr);
  EXPECT_EQ(game.readDataFile("Settings"), "3,0,1,1,2,#TRUE#,50,30,75\r\n");
}

TEST(KeyboardFocus, TheJukeboxPlaysTheTitleTheArrowsReachAndSpaceClosesFromX) {
  TestGame game;
  testing::menuReady(game);
  game.press(keys::functionKey(5));
  ASSERT_NE(game.find<FrmMus>(), nullptr);
  game.press(keys::kSpace);  // no focus shows: Space closes the jukebox as before
  EXPECT_EQ(game.find<FrmMus>(), nullptr);

  game.press(keys::functionKey(5));
  FrmMus& jukebox = *game.find<FrmMus>();
  game.press(keys::kDown);
  EXPECT_EQ(focusOf(jukebox), "lblCls");
  expectTabRound(game);
  game.press(keys::kDown);  // from "X" down to the first title of the right-hand column
  const std::string title = focusOf(jukebox);
  ASSERT_EQ(title.rfind("lblSng(", 0), 0u) << title;
  EXPECT_EQ(static_cast<ui::Label*>(jukebox.pad.focus)->color(), ui::colors::kGold);
  game.press(keys::kLeft);
  EXPECT_NE(focusOf(jukebox), title);
  game.press(keys::kRight);
  EXPECT_EQ(focusOf(jukebox), title);
  game.audio.log.clear();
  game.press(keys::kSpace);
  EXPECT_EQ(game.find<FrmMus>(), &jukebox);
  EXPECT_FALSE(game.audio.played(Channel::Music).empty()) << "the title plays";
  tabTo(game, "lblCls");
  game.press(keys::kSpace);
  EXPECT_EQ(game.find<FrmMus>(), nullptr);
}

TEST(KeyboardFocus, TheBestPlayersCloseWithTabAndSpace) {
  TestGame game;
  testing::menuReady(game);
  game.press(keys::functionKey(3));
  FrmTop& list = *game.find<FrmTop>();
  game.press(keys::kTab);
  EXPECT_EQ(focusOf(list), "lblCls");
  game.press(keys::kTab);  // the only command: Tab stays there
  EXPECT_EQ(focusOf(list), "lblCls");
  game.press(keys::kSpace);
  EXPECT_EQ(game.find<FrmTop>(), nullptr);
}

// The focus starts on No: a key pressed in haste keeps the game and the program.
TEST(KeyboardFocus, TheQuitQuestionStartsOnNoAndAnswersBothWays) {
  TestGame game;
  testing::menuReady(game);
  game.press(keys::kEscape);
  FrmExt& question = *game.find<FrmExt>();
  game.press(keys::kTab);
  EXPECT_EQ(focusOf(question), "lblCcl");
  game.press(keys::kSpace);
  EXPECT_EQ(game.find<FrmExt>(), nullptr);
  EXPECT_TRUE(game.visible(game.find<FrmMnu>()));

  game.press(keys::kEscape);  // the focus still shows: on No again
  FrmExt& again = *game.find<FrmExt>();
  EXPECT_EQ(focusOf(again), "lblCcl");
  game.press(keys::kUp);
  EXPECT_EQ(focusOf(again), "lblOK");
  game.press(keys::kSpace);
  EXPECT_NE(game.find<FrmOut>(), nullptr) << "Yes ends the program";
}

TEST(KeyboardFocus, KeysHeldInPlayNeverAnswerTheCancelQuestion) {
  testing::Playfield field(0);
  field.game.writeDataFile("SavedGame4", "a saved game\r\n");
  field.play.savingPlace = 4;
  field.game.app.keyDown(keys::kRight);  // walking and shooting
  field.game.app.keyDown(keys::kSpace);
  field.game.press(keys::kEscape);
  FrmCcl& question = *field.game.find<FrmCcl>();
  for (int repeat = 0; repeat < 5; ++repeat) {  // the held keys repeat
    field.game.app.keyDown(keys::kRight);
    field.game.app.keyDown(keys::kSpace);
  }
  field.game.app.keyUp(keys::kSpace);
  field.game.app.keyUp(keys::kRight);
  EXPECT_EQ(field.game.find<FrmCcl>(), &question);
  EXPECT_EQ(question.pad.focus, nullptr) << "no focus shown or moved";

  field.game.press(keys::kRight);  // a fresh key: shows the focus on No
  field.game.press(keys::kSpace);
  EXPECT_EQ(field.game.find<FrmCcl>(), nullptr);
  EXPECT_TRUE(field.gam.tmrTim->enabled()) << "play goes on";
  EXPECT_TRUE(field.game.dataFileExists("SavedGame4"));
}

// Play and typing keep every key: the arrows walk, Space shoots, Tab does nothing.
TEST(KeyboardFocus, PlayAndTheCodeEntryKeepTheirKeys) {
  testing::Playfield field;
  field.game.press(keys::kTab);
  field.game.app.keyDown(keys::kRight);
  EXPECT_TRUE(field.play.arrowRight);
  field.game.app.keyUp(keys::kRight);
  EXPECT_FALSE(field.play.arrowRight);
  EXPECT_EQ(field.gam.pad.focus, nullptr);

  TestGame game;
  testing::menuReady(game);
  game.press(keys::functionKey(2));
  FrmCod& entry = *game.find<FrmCod>();
  game.press(keys::kTab);
  game.type("AB");
  game.press(keys::kLeft);
  game.press(keys::kSpace);
  game.press(keys::kBackspace);
  EXPECT_EQ(entry.lblCod->text(), "A");
  EXPECT_EQ(entry.pad.focus, nullptr);
}

}  // namespace
}  // namespace skarrow
