#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/FrmExt.h"
#include "app/FrmInf.h"
#include "app/FrmMan.h"
#include "app/FrmMnu.h"
#include "app/FrmMus.h"
#include "app/FrmSet.h"
#include "script/MessageLine.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::kSequenceMs;
using testing::menuReady;
using testing::reachMenu;
using testing::settingsLine;
using testing::TestGame;
namespace keys = ui::keys;
namespace colors = ui::colors;

// Checks the label and its twin together, since lighting changes both. This is not the plain
// opposite of atRest: a half-changed command satisfies neither, so a test states which of the two
// it expects.
bool lit(const ui::Label& command) {
  return command.color() == colors::kWhite && command.font().bold &&
         command.twin()->color() == colors::kGlow && command.twin()->font().bold &&
         command.twin()->font().points == 27;
}

// The state a command must return to in full, including its twin shrinking from 27 back to 18
// points.
bool atRest(const ui::Label& command) {
  return command.color() == colors::kGreen && !command.font().bold &&
         command.twin()->color() == colors::kDialogGreen && !command.twin()->font().bold &&
         command.twin()->font().points == 18;
}

// The first message's time would end 2000 ms after the second appears (5000 - 3000), and the
// greeting's after 1000 ms, so a timer left running from either would hide the second too early.
TEST(MenuTest, SecondMessageReplacesTheFirstAndGetsItsOwnFiveSeconds) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  game.advance(1000);
  showMessage(game.script, "first", false);
  game.advance(3000);
  showMessage(game.script, "second", false);
  EXPECT_EQ(menu.lblMsg->text(), "second");
  EXPECT_EQ(menu.lblMsg->twin()->text(), "second");
  game.advance(4999);
  EXPECT_TRUE(menu.lblMsg->visible);
  game.advance(1);
  EXPECT_FALSE(menu.lblMsg->visible);
  EXPECT_FALSE(menu.lblMsg->twin()->visible);
}

TEST(MenuTest, ErrorMessageIsRedWithTheErrorSoundAndTheNextNormalOneWhiteAgain) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  showMessage(game.script, "broken", true);
  EXPECT_EQ(menu.lblMsg->color(), colors::kRed);
  EXPECT_EQ(menu.lblMsg->twin()->color(), ui::rgb(128, 0, 0));
  EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Error"});
  showMessage(game.script, "fine", false);
  EXPECT_EQ(menu.lblMsg->color(), colors::kWhite);
  EXPECT_EQ(menu.lblMsg->twin()->color(), ui::rgb(128, 128, 128));
  // Still one entry: the normal message added no sound to that of the error.
  EXPECT_EQ(game.audio.log.size(), 1u);
}

TEST(MenuTest, PointerLightsCommandsAndOnlyTheMenusOwnPlacesPutThemOut) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  ui::Label& play = menu.command(MenuCommand::Play);
  ui::Label& music = menu.command(MenuCommand::Mus);
  // A failed ASSERT leaves only this lambda, so the test itself goes on after it.
  auto lightTwo = [&] {
    game.hover(play);
    game.hover(music);  // lighting one leaves the other lit
    ASSERT_TRUE(lit(play));
    ASSERT_TRUE(lit(music));
    EXPECT_TRUE(game.app.handPointerWanted());
  };
  auto glowCorner = [](const ui::Label& command) {
    // A point of the enlarged glow that the command itself does not cover.
    const ui::Label& glow = *command.twin();
    // The last point inside the glow; an offset equal to the width or height would already lie
    // outside.
    return std::pair{glow.width - 1, glow.height - 1};
  };

  lightTwo();
  auto [dx, dy] = glowCorner(music);
  game.hoverAt(*music.twin(), dx, dy);  // the jukebox command's glow has no handler
  EXPECT_TRUE(lit(music));
  std::tie(dx, dy) = glowCorner(play);
  game.hoverAt(*play.twin(), dx, dy);
  EXPECT_TRUE(atRest(play) && atRest(music));

  const ui::Item* resetters[] = {&menu.keyLabel(MenuCommand::Code), menu.lblMsg};
  for (const ui::Item* item : resetters) {
    // Lit again for each item, because the one before has put both commands out.
    lightTwo();
    game.hover(*item);
    EXPECT_TRUE(atRest(play) && atRest(music)) << item->name();
  }
  lightTwo();
  game.hover(*menu.lblCpy);  // the notice is no place that resets
  EXPECT_TRUE(lit(play));
  game.app.mouseMove(500, 100);  // the background
  EXPECT_TRUE(atRest(play) && atRest(music));
  EXPECT_FALSE(game.app.handPointerWanted());
}

TEST(MenuTest, DuringTheSequenceAVisibleCommandLightsButTheBackgroundDoesNotPutItOut) {
  TestGame game;
  FrmMnu& menu = reachMenu(game);
  while (game.script.sequenceStep < 28) game.advance(1);
  ui::Label& play = menu.command(MenuCommand::Play);
  game.hover(play);
  EXPECT_TRUE(lit(play));
  game.app.mouseMove(500, 100);
  EXPECT_TRUE(lit(play));
  // Long enough to pass the last step from step 28. The pointer then moves by one pixel over the
  // same background, and this time the command goes out.
  game.advance(kSequenceMs);
  game.app.mouseMove(500, 101);
  EXPECT_TRUE(atRest(play));
}

TEST(MenuTest, FunctionKeysOpenTheirScreensModallyWithAClick) {
  struct Case {
    int key;
    MenuCommand command;
    ui::Screen* (*opened)(TestGame&);
  };
  const Case cases[] = {
      {keys::functionKey(4), MenuCommand::Man,
       [](TestGame& g) -> ui::Screen* { return g.find<FrmMan>(); }},
      {keys::functionKey(5), MenuCommand::Mus,
       [](TestGame& g) -> ui::Screen* { return g.find<FrmMus>(); }},
      {keys::functionKey(6), MenuCommand::Set,
       [](TestGame& g) -> ui::Screen* { return g.find<FrmSet>(); }},
      {keys::functionKey(7), MenuCommand::Inf,
       [](TestGame& g) -> ui::Screen* { return g.find<FrmInf>(); }},
      {keys::kEscape, MenuCommand::Qut,
       [](TestGame& g) -> ui::Screen* { return g.find<FrmExt>(); }},
  };
  for (const Case& c : cases) {
    TestGame game;
    FrmMnu& menu = menuReady(game);
    game.hover(menu.command(c.command));
    game.press(c.key);
    ui::Screen* screen = c.opened(game);
    ASSERT_NE(screen, nullptr) << c.key;
    EXPECT_TRUE(game.app.isModal(*screen)) << c.key;
    EXPECT_EQ(game.app.activeScreen(), screen) << c.key;
    EXPECT_TRUE(atRest(menu.command(c.command))) << c.key;
    EXPECT_EQ(game.audio.played(Channel::Effect).front(), "Click") << c.key;
    EXPECT_EQ(menu.lblCpy->visible, c.command != MenuCommand::Inf) << c.key;
  }
}

// The setting changes while the quit dialog is open, and refusing to quit brings the menu back
// with its new texts. N refuses in languages 0, 1 and 2 alike, so the change does not affect the
// answer.
TEST(MenuTest, CommandsSpeakTheLanguageChosenWhileADialogWasOpen) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  EXPECT_EQ(menu.command(MenuCommand::Inf).text(), "› Info && Credits ‹");
  game.press(keys::kEscape);
  game.script.settings.language = 2;
  game.press(keys::letter('N'));
  ui::Label& play = menu.command(MenuCommand::Play);
  EXPECT_EQ(play.text(), "› Iniziare Gioco ‹");
  EXPECT_EQ(play.twin()->text(), "› Iniziare Gioco ‹");
  EXPECT_EQ(play.twin()->left, play.left + 2);
  EXPECT_EQ(play.left + play.width / 2, 304);  // centred on its column
  ui::Label& quit = menu.command(MenuCommand::Qut);
  // The width varies with the text, so the centre is compared and not the left edge.
  EXPECT_EQ(quit.left + quit.width / 2, 720);
}

TEST(MenuTest, CreditsHideTheMenuAndItsReplayBuildsItUpAgainFromTheFullLogo) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  menu.hideForCredits();
  for (const auto& item : menu.items()) EXPECT_FALSE(item->visible) << item->name();
  EXPECT_FALSE(menu.tmrBlkOn->enabled());

  // A value far beyond the last step, so the replay must set the step itself and cannot simply
  // count on from what it finds.
  game.script.sequenceStep = 800;  // the credits count with it too
  menu.replayFromCredits();
  game.advance(50);
  EXPECT_EQ(game.script.sequenceStep, 24);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim23");
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Menu"});
  // From step 24 to step 51 there are 27 steps of 50 ms, 1350 ms in all; one millisecond before
  // that the timer must still be running.
  game.advance(27 * 50 - 1);
  EXPECT_TRUE(menu.tmrAnm->enabled());
  game.advance(1);
  EXPECT_EQ(game.script.sequenceStep, 51);
  EXPECT_FALSE(menu.tmrAnm->enabled());
  EXPECT_TRUE(menu.tmrBlkOn->enabled());
  EXPECT_EQ(menu.lblMsg->text(), "Welcome to SKARROW!");
  for (ui::Label* command : menu.commands) EXPECT_TRUE(command->visible) << command->name();
}

TEST(MenuTest, JukeboxEntryFollowsTheSettingsAndAGameBringsTheMenuBack) {
  TestGame game;
  FrmMnu& menu = menuReady(game, settingsLine(0, true, 0));
  EXPECT_FALSE(menu.command(MenuCommand::Mus).visible);
  game.script.settings.volumeMusic = 30;
  // The volume was written straight into the settings, so the menu is told to look at it again;
  // command, twin and key name must appear together.
  menu.updateJukeboxEntry();
  EXPECT_TRUE(menu.command(MenuCommand::Mus).visible);
  EXPECT_TRUE(menu.command(MenuCommand::Mus).twin()->visible);
  EXPECT_TRUE(menu.keyLabel(MenuCommand::Mus).visible);

  game.app.hide(menu);
  menu.tmrBlkOn->stop();
  menu.returnFromGame();
  EXPECT_TRUE(game.visible(&menu));
  EXPECT_TRUE(menu.tmrBlkOn->enabled());
  // The log was last emptied by menuReady, so this also shows that the music started only once
  // during the whole test.
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace skarrow
