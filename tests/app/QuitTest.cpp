#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/BlackScreen.h"
#include "app/FrmExt.h"
#include "app/FrmLng.h"
#include "app/FrmMnu.h"
#include "app/FrmOut.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::settingsLine;
using testing::TestGame;
namespace keys = ui::keys;

// Quits means that the farewell screen exists, Refuses that the dialog is gone without it, and
// Nothing that the dialog is still open.
enum class Outcome { Quits, Refuses, Nothing };

// The quit dialog opened by Esc on a ready menu.
FrmExt& askToQuit(TestGame& game) {
  game.press(keys::kEscape);
  // Drops the click of opening the dialog, so a click found later belongs to the answer.
  game.audio.log.clear();
  return *game.find<FrmExt>();
}

// The farewell is looked for first: quitting removes the dialog too, so the other order would
// report a quit as a refusal.
Outcome outcomeOf(TestGame& game) {
  if (game.find<FrmOut>()) return Outcome::Quits;
  if (!game.find<FrmExt>()) return Outcome::Refuses;
  return Outcome::Nothing;
}

TEST(QuitTest, KeysOfTheDialogInEachLanguage) {
  const int Y = keys::letter('Y'), J = keys::letter('J'), S = keys::letter('S'),
            N = keys::letter('N'), Q = keys::letter('Q');
  struct Case {
    int language;
    int key;
    Outcome outcome;
  };
  const Case cases[] = {
      {0, Y, Outcome::Quits},
      {0, J, Outcome::Nothing},
      {0, S, Outcome::Nothing},
      {1, Y, Outcome::Nothing},
      {1, J, Outcome::Quits},
      {1, S, Outcome::Nothing},
      {2, Y, Outcome::Nothing},
      {2, J, Outcome::Nothing},
      {2, S, Outcome::Quits},
      {0, N, Outcome::Refuses},
      {1, N, Outcome::Refuses},
      {2, N, Outcome::Refuses},
      {0, keys::kEnter, Outcome::Quits},
      {1, keys::kEnter, Outcome::Quits},
      {2, keys::kEnter, Outcome::Quits},
      {0, keys::kEscape, Outcome::Refuses},
      {1, keys::kEscape, Outcome::Refuses},
      {2, keys::kEscape, Outcome::Refuses},
      {0, Q, Outcome::Nothing},
      {1, keys::kSpace, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    TestGame game;
    menuReady(game, settingsLine(c.language));
    askToQuit(game);
    game.press(c.key);
    const std::string what =
        "language " + std::to_string(c.language) + " key " + std::to_string(c.key);
    EXPECT_EQ(outcomeOf(game), c.outcome) << what;
    switch (c.outcome) {
      case Outcome::Quits:
        EXPECT_EQ(game.audio.log, (std::vector<std::string>{"play Effect Click", "play Music .mp3",
                                                            "play Voice Goodbye"}))
            << what;
        break;
      case Outcome::Refuses:
        EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Click"}) << what;
        EXPECT_EQ(game.app.activeScreen(), game.find<FrmMnu>()) << what;
        break;
      case Outcome::Nothing:
        EXPECT_TRUE(game.audio.log.empty()) << what;
        break;
    }
  }
}

TEST(QuitTest, DialogFollowsTheLitRuleAndAnswersClicks) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  game.hover(menu.command(MenuCommand::Qut));
  FrmExt& dialog = askToQuit(game);
  EXPECT_EQ(menu.command(MenuCommand::Qut).color(), ui::colors::kGreen);  // put back at rest
  EXPECT_EQ(dialog.lblTxt->text(), "Do you really want to quit the program?");

  game.hover(*dialog.lblOK);
  EXPECT_EQ(dialog.lblOK->color(), ui::colors::kGold);
  // Lighting one button puts the other out, unlike the menu, where several commands can be lit at
  // once.
  game.hover(*dialog.lblCcl);
  EXPECT_EQ(dialog.lblOK->color(), ui::colors::kWhite);
  EXPECT_EQ(dialog.lblCcl->color(), ui::colors::kGold);
  game.hover(*dialog.lblTxt);
  EXPECT_EQ(dialog.lblCcl->color(), ui::colors::kWhite);

  game.click(*dialog.lblCcl);
  EXPECT_EQ(outcomeOf(game), Outcome::Refuses);
  game.click(menu.command(MenuCommand::Qut));
  // Looked up again, because the dialog opened earlier went away with the refusal and the old
  // reference must not be used.
  game.click(*game.find<FrmExt>()->lblOK);
  EXPECT_EQ(outcomeOf(game), Outcome::Quits);
}

TEST(QuitTest, FarewellStandsAloneIgnoresInputAndEndsTheProgramAfterExactlyFiveSeconds) {
  TestGame game;
  game.start();
  game.press(keys::letter('E'));  // a first run leaves the language chooser created
  // menuReady would write a settings file first, and this would no longer be a first run, so its
  // two waits are made by hand here.
  game.advance(5000 + testing::kSequenceMs);
  askToQuit(game);
  game.press(keys::kEnter);
  FrmOut* farewell = game.find<FrmOut>();
  ASSERT_NE(farewell, nullptr);
  EXPECT_EQ(game.app.zOrder(), std::vector<ui::Screen*>{farewell});
  // The element type is spelled out because the four pointers have different types and none could
  // be deduced from them.
  for (ui::Screen* gone : std::initializer_list<ui::Screen*>{
           game.find<FrmExt>(), game.find<FrmMnu>(), game.find<FrmLng>(), game.find<BlackScreen>()})
    EXPECT_EQ(gone, nullptr);
  EXPECT_EQ(game.label(*farewell, "lblInt").text(), "skarrow.example.org");
  EXPECT_EQ(game.label(*farewell, "lblThk").text(), "Thanks for playing");

  game.audio.log.clear();
  // The input arrives one millisecond before the end, so it would show up whether it cut the five
  // seconds short or started them afresh.
  game.advance(4999);
  for (int key : {keys::kEscape, keys::kEnter, keys::kSpace, keys::letter('Y')}) game.press(key);
  game.click(game.label(*farewell, "lblThk"));
  EXPECT_FALSE(game.app.finished());
  EXPECT_TRUE(game.audio.log.empty());
  game.advance(1);
  EXPECT_TRUE(game.app.finished());
  EXPECT_EQ(game.audio.log, std::vector<std::string>{"close"});
}

// Music volume 0 drops only the music, and sound switched off drops the click and the voice as
// well. The wait is the same in both cases, so it cannot depend on a sound being played.
TEST(QuitTest, QuittingWithoutMusicOrSoundStillTakesFiveSeconds) {
  struct Case {
    std::string settings;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {settingsLine(0, true, 0), {"play Effect Click", "play Voice Goodbye"}},
      {settingsLine(0, false), {}},
  };
  for (const Case& c : cases) {
    TestGame game;
    menuReady(game, c.settings);
    askToQuit(game);
    game.press(keys::letter('Y'));
    EXPECT_EQ(game.audio.log, c.sounds) << c.settings;
    game.advance(4999);
    EXPECT_FALSE(game.app.finished());
    game.advance(1);
    EXPECT_TRUE(game.app.finished());
  }
}

}  // namespace
}  // namespace skarrow
