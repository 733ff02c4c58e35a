#include <gtest/gtest.h>

#include "app/FrmMan.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;

// A game at its menu, in the given language, with the brief manual open.
struct ManualGame : testing::TestGame {
  explicit ManualGame(int language) {
    writeDataFile("Settings", "3,0," + std::to_string(language) + ",4,0,#TRUE#,50,25,75\r\n");
    start();
    advance(5000 + 13000);  // the start-up screen, then the menu's opening sequence
    app.dispatch([&] { app.showModal(script.screen<FrmMan>()); });
    audio.log.clear();
  }
};

TEST(Manual, ShowsItsPageInGerman) {
  ManualGame game(1);
  FrmMan& manual = *game.find<FrmMan>();
  const std::pair<const char*, const char*> texts[] = {
      {"lblTtl", "KURZANLEITUNG"},
      {"lblTxt01", "Pfeiltasten"},
      {"lblTxt05", "Leertaste"},
      {"lblTxt10", "Spiel pausieren."},
  };
  for (auto [name, text] : texts) {
    EXPECT_EQ(game.label(manual, name).text(), text);
    EXPECT_EQ(game.label(manual, std::string(name) + "Shd").text(), text);
  }
  const ui::Label& title = game.label(manual, "lblTtl");
  EXPECT_FLOAT_EQ(title.left + title.width / 2, 256);  // centred whatever the language
}

TEST(Manual, EnterEscSpaceOrTheCrossCloseItWithAClickOtherKeysDoNothing) {
  for (int key : {int(keys::kEnter), int(keys::kEscape), int(keys::kSpace), 0}) {
    SCOPED_TRACE(key);
    ManualGame game(0);
    game.press(keys::letter('X'));
    game.press(keys::letter('P'));
    game.press(keys::functionKey(4));
    ASSERT_NE(game.find<FrmMan>(), nullptr);
    if (key)
      game.press(key);
    else
      game.click(*game.find<FrmMan>()->lblCls);
    EXPECT_EQ(game.find<FrmMan>(), nullptr);
    EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Click"});
  }
}

}  // namespace
}  // namespace skarrow
