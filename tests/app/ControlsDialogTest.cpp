#include <gtest/gtest.h>

#include <filesystem>

#include "app/FrmCtl.h"
#include "app/FrmMnu.h"
#include "app/FrmSet.h"
#include "app/MenuTestSupport.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;
using A = ui::PlayAction;
using ui::PadButton;

size_t at(A a) { return static_cast<size_t>(a); }

// The settings open over the ready menu, and the Controls dialog over them by its letter.
struct ControlsGame : testing::TestGame {
  explicit ControlsGame(int language = 0) {
    testing::menuReady(*this, testing::settingsLine(language));
    press(keys::functionKey(6));
    // The letter underlined in the settings' Controls command (T, T, A).
    press(static_cast<int>(label(*find<FrmSet>(), "lblCtl").shown().letter));
  }
  FrmCtl& ctl() { return *find<FrmCtl>(); }
  std::string note() { return ctl().lblNote->text(); }
  void pad(PadButton b) {
    app.pad().press(b);
    app.pad().release(b);
  }
};

TEST(ControlsDialogTest, ChoosingWaitsForTheNextKeyRefusesTheMenusKeysAndSwaps) {
  ControlsGame game;
  ASSERT_NE(game.find<FrmCtl>(), nullptr);
  FrmCtl& ctl = game.ctl();
  EXPECT_EQ(ctl.lblKey[at(A::Shoot)]->text(), "Space");
  EXPECT_EQ(ctl.lblPad[at(A::Zap)]->text(), "X");

  game.click(*ctl.lblKey[at(A::Shoot)]);
  EXPECT_TRUE(ctl.waiting());
  EXPECT_EQ(game.note(), "Press the key for Shoot (Esc keeps it).");
  game.press(keys::functionKey(1));
  EXPECT_EQ(
      game.note(),
      "F1 stays with the menus: F1 to F12, Esc and Tab (and Enter to go on) cannot be taken.");
  EXPECT_TRUE(ctl.waiting()) << "another key may still do";
  game.press(keys::kTab);
  EXPECT_EQ(ctl.pending().keyOf(A::Shoot), keys::kSpace);
  // The arrows and Space are keys like others while it waits: nothing moves the focus.
  game.press(keys::letter('P'));
  EXPECT_FALSE(ctl.waiting());
  EXPECT_EQ(ctl.lblKey[at(A::Shoot)]->text(), "P");
  EXPECT_EQ(ctl.lblKey[at(A::Pause)]->text(), "Space");
  EXPECT_EQ(game.note(), "Pause now goes with Space.");

  // Esc while waiting keeps the key, and the dialog stays.
  game.click(*ctl.lblKey[at(A::Zap)]);
  game.press(keys::kEscape);
  EXPECT_FALSE(ctl.waiting());
  EXPECT_EQ(ctl.pending().keyOf(A::Zap), keys::kEnter);
  EXPECT_NE(game.find<FrmCtl>(), nullptr);

  // The pad: the next button is taken, B keeps the old one.
  game.click(*ctl.lblPad[at(A::Zap)]);
  EXPECT_EQ(game.note(), "Press the pad button for Zap (B keeps it).");
  game.pad(PadButton::North);
  EXPECT_EQ(ctl.lblPad[at(A::Zap)]->text(), "Y");
  game.click(*ctl.lblPad[at(A::Up)]);
  game.pad(PadButton::East);
  EXPECT_FALSE(ctl.waiting());
  EXPECT_EQ(ctl.pending().buttonOf(A::Up), PadButton::Up);
  EXPECT_EQ(game.app.controls(), ui::PlayControls::defaults()) << "nothing holds before Save";
}

// A key held since before the dialog waited repeats its key-down; only a fresh press is taken.
TEST(ControlsDialogTest, AKeyHeldFromBeforeTheWaitIsNotTakenByItsRepeats) {
  ControlsGame game;
  FrmCtl& ctl = game.ctl();
  game.app.keyDown(keys::letter('Q'));
  game.click(*ctl.lblKey[at(A::Shoot)]);
  for (int repeat = 0; repeat < 3; ++repeat)
    game.app.keyDown(ui::KeyEvent{keys::letter('Q'), ui::InputSource::Keyboard, true});
  game.app.keyUp(keys::letter('Q'));
  EXPECT_TRUE(ctl.waiting());
  EXPECT_EQ(ctl.pending().keyOf(A::Shoot), keys::kSpace);
  game.press(keys::letter('W'));
  EXPECT_EQ(ctl.pending().keyOf(A::Shoot), keys::letter('W'));
}

TEST(ControlsDialogTest, SaveWritesTheControlsBesideTheSettingsWhichKeepTheirLine) {
  ControlsGame game;
  const std::string settings = game.readDataFile("Settings");
  FrmCtl& ctl = game.ctl();
  game.click(*ctl.lblKey[at(A::Up)]);
  game.press(keys::letter('W'));
  game.click(*ctl.lblOpt[1]);
  game.press(keys::kEnter);
  EXPECT_EQ(game.find<FrmCtl>(), nullptr);
  EXPECT_NE(game.find<FrmSet>(), nullptr) << "back to the settings, whose choices still wait";
  EXPECT_EQ(game.app.controls().keyOf(A::Up), keys::letter('W'));
  EXPECT_TRUE(game.app.controls().gentleFlashes);
  const std::string file = game.readDataFile("Controls");
  EXPECT_NE(file.find("Up key=W\r\n"), std::string::npos);
  EXPECT_NE(file.find("Gentle flashes=yes\r\n"), std::string::npos);
  EXPECT_EQ(game.readDataFile("Settings"), settings);

  // The next start reads them.
  testing::TestGame next;
  next.writeSettings(testing::settingsLine(0));
  next.writeDataFile("Controls", file);
  next.start();
  EXPECT_EQ(next.app.controls(), game.app.controls());
}

// The settings stay open over the menu: a result said on the menu's line is said where no one
// looks. The dialog says it, in the colours of the menu's news and errors.
TEST(ControlsDialogTest, AFileThatCannotBeWrittenIsSaidInTheDialogInRedAndTheDialogStays) {
  ControlsGame game;
  std::filesystem::create_directories(game.root / "Data" / "Controls" / "inside");
  FrmCtl& ctl = game.ctl();
  game.click(*ctl.lblKey[at(A::Up)]);
  game.press(keys::letter('W'));
  game.audio.log.clear();
  game.press(keys::kEnter);
  ASSERT_EQ(game.find<FrmCtl>(), &ctl) << "the player reads why, and may try again or cancel";
  EXPECT_EQ(game.note(), "The controls could not be saved.");
  EXPECT_EQ(ctl.lblNote->color(), ui::colors::kRed);
  EXPECT_EQ(ctl.lblNote->twin()->color(), ui::rgb(128, 0, 0));
  EXPECT_EQ(game.audio.played(Channel::Effect).back(), "Error");
  EXPECT_EQ(game.app.controls().keyOf(A::Up), keys::letter('W')) << "they hold for this run";
  EXPECT_NE(game.find<FrmMnu>()->lblMsg->text(), "The controls could not be saved.");
}

// A key refused is an error, a key that changed places news; the help stays in dim green.
TEST(ControlsDialogTest, RefusalsAndSwapsShowInTheColoursOfErrorsAndNews) {
  ControlsGame game;
  FrmCtl& ctl = game.ctl();
  EXPECT_EQ(ctl.lblNote->color(), ui::colors::kNoteGreen);
  game.click(*ctl.lblKey[at(A::Shoot)]);
  game.press(keys::functionKey(1));
  EXPECT_EQ(ctl.lblNote->color(), ui::colors::kRed);
  game.press(keys::letter('P'));
  EXPECT_EQ(game.note(), "Pause now goes with Space.");
  EXPECT_EQ(ctl.lblNote->color(), ui::colors::kWhite);
  EXPECT_EQ(ctl.lblNote->twin()->color(), ui::rgb(128, 128, 128));
  game.click(*ctl.lblKey[at(A::Zap)]);
  EXPECT_EQ(ctl.lblNote->color(), ui::colors::kNoteGreen) << "waiting is help again";
}

TEST(ControlsDialogTest, CancelDropsAndResetBringsBackTheKeysButKeepsTheOptions) {
  ControlsGame game;
  game.click(*game.ctl().lblKey[at(A::Up)]);
  game.press(keys::letter('W'));
  game.press(keys::kEscape);
  EXPECT_EQ(game.app.controls(), ui::PlayControls::defaults());
  EXPECT_FALSE(game.dataFileExists("Controls"));

  game.press(keys::letter('T'));
  FrmCtl& ctl = game.ctl();
  game.click(*ctl.lblKey[at(A::Up)]);
  game.press(keys::letter('W'));
  game.click(*ctl.lblPad[at(A::Shoot)]);
  game.pad(PadButton::North);
  game.click(*ctl.lblOpt[0]);
  game.press(keys::letter('R'));
  ui::PlayControls expected = ui::PlayControls::defaults();
  expected.swapAB = true;
  EXPECT_EQ(ctl.pending(), expected);
  EXPECT_EQ(ctl.lblPad[at(A::Shoot)]->text(), "B") << "A and B named as swapped";
}

TEST(ControlsDialogTest, ItsTextsStandInEachLanguage) {
  const char* titles[] = {"CONTROLS", "STEUERUNG", "COMANDI"};
  const char saveLetters[] = "SSM";
  // The shipped languages' texts; a language added later is only played through.
  for (int language = 0; language < languageCount(); ++language) {
    const bool shipped = language < static_cast<int>(std::size(titles));
    ControlsGame game(language);
    ASSERT_NE(game.find<FrmCtl>(), nullptr) << language;
    if (shipped) {
      EXPECT_EQ(game.label(game.ctl(), "lblTtl").text(), titles[language]);
    }
    game.press(shipped ? keys::letter(saveLetters[language])
                       : static_cast<int>(game.ctl().lblOK->shown().letter));
    EXPECT_EQ(game.find<FrmCtl>(), nullptr) << "saved and closed in language " << language;
  }
}

}  // namespace
}  // namespace skarrow
