#include <gtest/gtest.h>

#include <filesystem>

#include "MenuTestSupport.h"
#include "app/FrmCod.h"
#include "app/FrmPal.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "records/SavedGame.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::TestGame;
namespace keys = ui::keys;

FrmCod& openCodeEntry(TestGame& game) {
  game.press(keys::functionKey(2));
  game.audio.log.clear();
  return *game.find<FrmCod>();
}

void enterCode(TestGame& game, const std::string& typed) {
  game.type(typed);
  game.press(keys::kEnter);
}

// The code screen must be gone, but the menu only hidden: it is dereferenced here, so it has to
// exist still.
bool playStarted(TestGame& game) {
  return game.visible(game.find<FrmMsg>()) && !game.find<FrmCod>() &&
         !game.find<FrmMnu>()->visible();
}

// The code screen as a refused code leaves it: open, empty, no "OK", the answer in red behind it.
void expectRefused(TestGame& game, const std::string& message, const std::string& what) {
  FrmCod* entry = game.find<FrmCod>();
  ASSERT_NE(entry, nullptr) << what;
  EXPECT_EQ(game.app.activeScreen(), entry) << what;
  EXPECT_EQ(entry->code(), "") << what;
  EXPECT_EQ(entry->lblCod->text(), "") << what;
  EXPECT_FALSE(entry->lblOK->visible || entry->lblOK->twin()->visible) << what;
  const FrmMnu& menu = *game.find<FrmMnu>();
  EXPECT_EQ(menu.lblMsg->text(), message) << what;
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed) << what;
  EXPECT_EQ(game.audio.played(Channel::Effect), (std::vector<std::string>{"Click", "Error"}))
      << what;
  EXPECT_EQ(game.find<FrmMsg>(), nullptr) << what;
}

// The title stands on the dialog's middle, 128, in every language.
TEST(CodeEntryTest, TitleStandsOnTheMiddleInEveryLanguage) {
  const char* titles[] = {"ENTER CODE", "CODE EINGEBEN", "INSERIRE CODICE"};
  for (int language = 0; language < languageCount(); ++language) {
    TestGame game;
    menuReady(game, testing::settingsLine(language));
    const FrmCod& entry = openCodeEntry(game);
    if (language < static_cast<int>(std::size(titles))) {
      EXPECT_EQ(entry.lblTtl->text(), titles[language]);
    }
    EXPECT_EQ(entry.lblTtl->left + entry.lblTtl->width / 2, 128) << language;
    EXPECT_EQ(entry.lblTtl->top, 16) << language;
    EXPECT_EQ(entry.lblTtl->twin()->left, entry.lblTtl->left + 2) << language;
  }
}

TEST(CodeEntryTest, TypingMakesFourCapitalsAndOnlyThenOffersOK) {
  TestGame game;
  menuReady(game);
  FrmCod& entry = openCodeEntry(game);
  EXPECT_EQ(game.app.activeScreen(), &entry);
  EXPECT_EQ(entry.position().x, 384);  // over the menu's lower right
  EXPECT_EQ(entry.position().y, 416);
  EXPECT_EQ(entry.lblTtl->text(), "ENTER CODE");

  for (const char* typed : {"s", "a", "-", "v"}) game.type(typed);
  EXPECT_EQ(entry.lblCod->text(), "SAV");
  EXPECT_EQ(entry.lblCod->twin()->text(), "SAV");
  EXPECT_FALSE(entry.lblOK->visible);
  game.press(keys::kEnter);  // nothing to confirm yet
  EXPECT_EQ(game.find<FrmCod>(), &entry);

  game.type(
      "é 3x");  // accented letters and spaces are no part of a code; a fifth character neither
  EXPECT_EQ(entry.code(), "SAV3");
  EXPECT_TRUE(entry.lblOK->visible && entry.lblOK->twin()->visible);

  game.press(keys::kBackspace);
  EXPECT_EQ(entry.lblCod->text(), "SAV");
  EXPECT_FALSE(entry.lblOK->visible || entry.lblOK->twin()->visible);
  game.press(keys::kEnter);
  EXPECT_EQ(game.find<FrmCod>(), &entry);
  EXPECT_TRUE(game.audio.log.empty());
  for (int i = 0; i < 5; ++i) game.press(keys::kBackspace);  // past empty does nothing
  EXPECT_EQ(entry.code(), "");
}

TEST(CodeEntryTest, EscapeOrCancelLeaveWhateverWasTyped) {
  for (const bool click : {false, true}) {
    TestGame game;
    FrmMnu& menu = menuReady(game);
    FrmCod& entry = openCodeEntry(game);
    // W7QA is a valid code, so leaving must drop it and not act on it.
    game.type("W7QA");
    click ? game.click(*entry.lblCcl) : game.press(keys::kEscape);
    EXPECT_EQ(game.find<FrmCod>(), nullptr);
    EXPECT_EQ(game.app.activeScreen(), &menu);
    EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Click"});
    EXPECT_EQ(game.find<FrmMsg>(), nullptr);
  }
}

// The system's text input runs only while the code is typed: not on the menu, not while the hidden
// picture covers the entry, not once the entry is closed.
TEST(CodeEntryTest, WantsTextInputOnlyWhileItTakesTheKeys) {
  TestGame game;
  menuReady(game);
  EXPECT_FALSE(game.app.textInputWanted()) << "the menu";
  openCodeEntry(game);
  EXPECT_TRUE(game.app.textInputWanted()) << "the code entry";
  enterCode(game, "YTRF");
  EXPECT_FALSE(game.app.textInputWanted()) << "the hidden picture over it";
  game.advance(1000);
  ASSERT_EQ(game.find<FrmPal>(), nullptr);
  EXPECT_TRUE(game.app.textInputWanted()) << "the code entry again";
  game.press(keys::kEscape);
  EXPECT_FALSE(game.app.textInputWanted()) << "closed";
}

TEST(CodeEntryTest, OKAndCancelLightOneAtATime) {
  TestGame game;
  menuReady(game);
  FrmCod& entry = openCodeEntry(game);
  game.type("ABCD");
  auto lit = [](const ui::Label& l) { return l.color() == ui::colors::kGold; };
  game.hover(*entry.lblOK);
  EXPECT_TRUE(lit(*entry.lblOK));
  game.hover(*entry.lblCcl);
  EXPECT_TRUE(lit(*entry.lblCcl));
  EXPECT_FALSE(lit(*entry.lblOK));
  // mouseMove takes desktop coordinates, so the screen's own position is added to reach a point
  // near its corner.
  game.app.mouseMove(entry.position().x + 4, entry.position().y + 4);  // the background
  EXPECT_FALSE(lit(*entry.lblCcl));
  game.click(*entry.lblOK);
  expectRefused(game, "No valid code.", "clicked OK");
}

TEST(CodeEntryTest, LevelAndWeaponCodesStartANewGameWithoutAPlace) {
  struct Case {
    const char* typed;
    std::int16_t level, money, power, efficiency, range, reloadTime;
  };
  // The level codes give 500 times one more than the level: 1500 at level 2, 5000 at level 9. HXWM
  // stays at level 1 with 1000 and changes the last four values instead. The first code is typed
  // in small letters, which must work as well.
  const Case cases[] = {
      {"w7qa", 2, 1500, 3, 3, 160, 2500}, {"R2TB", 3, 2000, 3, 3, 160, 2500},
      {"M5XC", 4, 2500, 3, 3, 160, 2500}, {"9KFD", 5, 3000, 3, 3, 160, 2500},
      {"P4HE", 6, 3500, 3, 3, 160, 2500}, {"T8NG", 7, 4000, 3, 3, 160, 2500},
      {"Z3UJ", 8, 4500, 3, 3, 160, 2500}, {"B6YK", 9, 5000, 3, 3, 160, 2500},
      {"HXWM", 1, 1000, 99, 99, 999, 0},
  };
  for (const Case& c : cases) {
    TestGame game;
    menuReady(game);
    game.writeDataFile("SavedGame1", "a saved game that a code must not touch");
    // Leftovers that a new game has to clear: place, score and energy.
    game.script.play.savingPlace = 4;  // left from an earlier game
    game.script.game.score = 777;
    game.script.game.energy = 12;
    // The playfield of that game, still there behind the menu.
    game.app.dispatch([&] { game.app.hide(openScreen<FrmGam>(game.script)); });
    openCodeEntry(game);
    enterCode(game, c.typed);
    EXPECT_TRUE(playStarted(game)) << c.typed;
    // The old playfield must be destroyed, not shown again with its former state.
    EXPECT_EQ(game.find<FrmGam>(), nullptr) << c.typed;
    // Starts from the defaults, so fields not set here, score and energy among them, must be back
    // at theirs.
    GameState expected;
    expected.level = c.level;
    expected.money = c.money;
    expected.power = c.power;
    expected.efficiency = c.efficiency;
    expected.range = c.range;
    expected.reloadTime = c.reloadTime;
    EXPECT_EQ(game.script.game, expected) << c.typed;
    EXPECT_EQ(game.script.play.savingPlace, 0) << c.typed;
    EXPECT_EQ(game.readDataFile("SavedGame1"), "a saved game that a code must not touch");
  }
}

TEST(CodeEntryTest, UnknownCodesAndFreePlacesAreToldAndTheScreenStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"SAV0", "No valid code."},
      {"ABCD", "No valid code."},
      {"W7QB", "No valid code."},
      {"SAV2", "Game saving place not in use."},
  };
  for (const auto& [typed, message] : cases) {
    TestGame game;
    menuReady(game);
    openCodeEntry(game);
    enterCode(game, typed);
    expectRefused(game, message, typed);
    // Another try on the same screen works.
    game.audio.log.clear();
    enterCode(game, "R2TB");
    EXPECT_TRUE(playStarted(game)) << typed;
  }
}

TEST(CodeEntryTest, SavedGamesResumeOrAreRefusedLeavingTheFile) {
  const SavedGame saved{6, 3, 98765, 2100, 44, 58, 7, 5, 300, 1200, 2};
  const std::string good = formatSavedGame(saved);
  std::string tampered = good;
  // Changes one value and leaves the rest as formatted, so the numbers still read well but no
  // longer belong together.
  tampered.replace(tampered.find(",44,"), 4, ",45,");
  struct Case {
    std::string bytes;
    const char* message;  // nullptr: the game resumes
  };
  // The version is judged before the contents: 4 followed by words is a wrong version and not
  // damage. In the case with 2 only the first two characters are exchanged and the rest is as
  // formatted.
  const Case cases[] = {
      {good, nullptr},
      {tampered, "The file with the saved game is damaged."},
      {"", "The file with the saved game is damaged."},
      {"garbage", "The file with the saved game is damaged."},
      {"2," + good.substr(2), "Wrong version of the saved game file."},
      {"4,not even numbers", "Wrong version of the saved game file."},
  };
  for (const Case& c : cases) {
    TestGame game;
    menuReady(game);
    game.writeDataFile("SavedGame7", c.bytes);
    openCodeEntry(game);
    enterCode(game, "sav7");
    EXPECT_EQ(game.readDataFile("SavedGame7"), c.bytes);
    if (c.message) {
      expectRefused(game, c.message, c.bytes);
      EXPECT_EQ(game.script.game, GameState{}) << c.bytes;  // nothing taken from a refused file
      continue;
    }
    EXPECT_TRUE(playStarted(game));
    const GameState expected{6, 3, 98765, 2100, 44, 58.0f, 7, 5, 300, 1200, 2};
    EXPECT_EQ(game.script.game, expected);
    EXPECT_EQ(game.script.play.savingPlace, 7);
  }
}

TEST(CodeEntryTest, AFolderInPlaceOfASavedGameIsRefusedAsDamaged) {
  TestGame game;
  menuReady(game);
  // Something exists at this place but cannot be read as a file, so the answer is damage and not a
  // free place.
  std::filesystem::create_directory(game.root / "Data" / "SavedGame5");
  openCodeEntry(game);
  enterCode(game, "SAV5");
  expectRefused(game, "The file with the saved game is damaged.", "folder");
  EXPECT_TRUE(std::filesystem::is_directory(game.root / "Data" / "SavedGame5"));
}

TEST(CodeEntryTest, HiddenPictureShowsForOneSecondWhateverIsPressed) {
  TestGame game;
  menuReady(game);
  FrmCod& entry = openCodeEntry(game);
  enterCode(game, "ytrf");
  FrmPal* picture = game.find<FrmPal>();
  ASSERT_TRUE(game.visible(picture));
  EXPECT_EQ(picture->backPicture.name, "HiddenPicture");
  EXPECT_EQ(game.app.activeScreen(), picture);
  EXPECT_EQ(game.audio.played(Channel::Effect), (std::vector<std::string>{"Click", "Shot"}));

  // The times add up to 1000 ms: 500, then 499 with the picture still up, then the last one that
  // closes it. Input sent at the halfway point neither closes it early nor puts it off.
  game.advance(500);
  for (const int key : {keys::kEscape, keys::kEnter, keys::kSpace}) game.press(key);
  game.type("x");
  game.click(*entry.lblCcl);  // under the picture: it takes the click, and nothing happens
  game.advance(499);
  EXPECT_EQ(game.find<FrmPal>(), picture);
  // The code is still there while the picture shows; it is found cleared once the picture has
  // gone.
  EXPECT_EQ(entry.code(), "YTRF");

  game.advance(1);
  EXPECT_EQ(game.find<FrmPal>(), nullptr);
  EXPECT_EQ(game.find<FrmCod>(), &entry);
  EXPECT_EQ(game.app.activeScreen(), &entry);
  EXPECT_EQ(entry.code(), "");
  EXPECT_FALSE(entry.lblOK->visible || entry.lblOK->twin()->visible);
  EXPECT_EQ(game.find<FrmMsg>(), nullptr);
  // The keys and the click on the picture added no sound.
  EXPECT_EQ(game.audio.played(Channel::Effect).size(), 2u);
}

}  // namespace
}  // namespace skarrow
