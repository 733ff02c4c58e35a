#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PadFixture.h"
#include "app/FrmCod.h"
#include "app/FrmExt.h"
#include "app/FrmInt.h"
#include "app/FrmMnu.h"
#include "app/FrmNam.h"
#include "app/FrmOut.h"
#include "app/MenuTestSupport.h"
#include "game/FrmCcl.h"
#include "game/FrmGam.h"
#include "game/FrmPau.h"
#include "game/GameStart.h"
#include "play/PlayTestSupport.h"
#include "records/BestPlayers.h"
#include "shop/FrmShp.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::PadGame;
namespace keys = ui::keys;

// The playfield in play after the menu, the clock running and nothing on the field.
FrmGam& playing(PadGame& p) {
  FrmMnu& menu = testing::menuReady(p.game);
  p.game.app.hide(menu);
  menu.tmrBlkOn->stop();
  FrmGam& gam = testing::openPlayfield(p.game);
  p.game.script.game.section = 1;
  p.game.script.game.zaps = 3;
  gam.tmrTim->start();
  p.game.audio.log.clear();
  return gam;
}

// The shop of a new game over its playfield, from the menu.
void openShop(PadGame& p) {
  FrmMnu& menu = testing::menuReady(p.game);
  p.game.app.dispatch([&] {
    p.game.app.hide(menu);
    menu.tmrBlkOn->stop();
    p.game.app.show(p.game.script.screen<FrmGam>());
    openScreen<FrmShp>(p.game.script);
  });
}

// What a key or a button did on the playfield: the sounds and the screen on top.
struct Outcome {
  std::vector<std::string> effects;
  std::string top;
  int zaps;
  bool operator==(const Outcome&) const = default;
};
Outcome outcomeOf(PadGame& p) {
  return {p.game.audio.played(Channel::Effect), p.game.app.activeScreen()->name(),
          p.game.script.game.zaps};
}

TEST(GamepadTest, AButtonDoesWhatItsKeyDoes) {
  struct Case {
    SDL_GameControllerButton button;
    int key;
    const char* top;  // the screen the key leads to
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_X, keys::kEnter, "frmGam"},           // zaps
      {SDL_CONTROLLER_BUTTON_START, keys::letter('P'), "frmPau"},  // pauses
      {SDL_CONTROLLER_BUTTON_BACK, keys::kEscape, "frmCcl"},       // asks to cancel
  };
  for (const Case& c : cases) {
    PadGame byKey, byPad;
    playing(byKey);
    playing(byPad);
    byKey.game.press(c.key);
    byPad.press(c.button);
    EXPECT_EQ(outcomeOf(byPad), outcomeOf(byKey)) << c.key;
    EXPECT_EQ(outcomeOf(byPad).top, c.top) << c.key;
  }
  // The zap went off, with the pad's short rumble.
  PadGame p;
  playing(p);
  p.press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(p.game.script.game.zaps, 2);
  ASSERT_EQ(p.pad.rumbles.size(), 1u);
  EXPECT_GT(p.pad.rumbles[0].first, 0);
  // Pausing stops the rumble at once: never while paused.
  p.press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_NE(p.game.find<FrmPau>(), nullptr);
  EXPECT_EQ(p.pad.rumbles.back(), (std::pair<Uint16, Uint16>{0, 0}));
  // South goes on from the pause as Space does; on the main menu East is Esc.
  p.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(p.game.find<FrmPau>(), nullptr);
  EXPECT_TRUE(p.game.find<FrmGam>()->tmrTim->enabled());
  PadGame menu;
  testing::menuReady(menu.game);
  menu.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_NE(menu.game.find<FrmExt>(), nullptr);
}

TEST(GamepadTest, TheStickWalksPastItsDeadZoneOnly) {
  struct Case {
    Sint16 x, y;
    bool up, right, down, left;
  };
  const int press = platform::Gamepads::kStickPress;
  const Case cases[] = {
      {0, 0, false, false, false, false},
      {static_cast<Sint16>(press - 1000), 0, false, false, false, false},  // inside: no step
      {static_cast<Sint16>(press + 1000), 0, false, true, false, false},
      {-32768, 0, false, false, false, true},
      {0, 32767, false, false, true, false},
      {23170, -23170, true, true, false, false},  // a diagonal holds two arrows
  };
  for (const Case& c : cases) {
    PadGame p;
    playing(p);
    p.tilt(c.x, c.y);
    const PlayState& play = p.game.script.play;
    EXPECT_EQ(play.arrowUp, c.up) << c.x << "," << c.y;
    EXPECT_EQ(play.arrowRight, c.right) << c.x << "," << c.y;
    EXPECT_EQ(play.arrowDown, c.down) << c.x << "," << c.y;
    EXPECT_EQ(play.arrowLeft, c.left) << c.x << "," << c.y;
    p.game.advance(40);  // one tick: the figure walks, or stands
    EXPECT_EQ(play.speed > 0, c.up || c.right || c.down || c.left) << c.x << "," << c.y;
  }
  // Coming back, it lets go only well inside the dead zone.
  PadGame p;
  playing(p);
  p.tilt(30000, 0);
  p.tilt(static_cast<Sint16>(platform::Gamepads::kStickRest + 500), 0);
  EXPECT_TRUE(p.game.script.play.arrowRight);
  p.tilt(static_cast<Sint16>(platform::Gamepads::kStickRest - 500), 0);
  EXPECT_FALSE(p.game.script.play.arrowRight);
}

TEST(GamepadTest, FocusWalksTheMenuInOrderWithTheLitLookAndWraps) {
  PadGame p;
  FrmMnu& menu = testing::menuReady(p.game);
  auto lit = [&] {
    std::vector<std::string> names;
    for (ui::Label* command : menu.commands)
      if (command->color() == kMenuLit.litColor) names.push_back(command->name());
    return names;
  };
  EXPECT_TRUE(lit().empty()) << "no focus before the pad is used";
  p.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first touch shows where it stands
  EXPECT_EQ(lit(), std::vector<std::string>{"lblPly"});
  EXPECT_EQ(menu.command(MenuCommand::Play).twin()->font().points, kMenuLit.litTwinPoints);

  struct Step {
    SDL_GameControllerButton button;
    const char* focus;
  };
  const Step steps[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lblCod"},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lblTop"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lblMan"},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lblPly"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "lblMan"},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "lblQut"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "lblMan"}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "lblQut"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "lblMus"},
  };
  for (const Step& s : steps) {
    p.press(s.button);
    EXPECT_EQ(lit(), std::vector<std::string>{s.focus});
  }
  // The mouse takes over: the focus goes until the pad is used again.
  p.game.hover(*menu.lblMsg);
  EXPECT_TRUE(lit().empty());
  p.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(lit(), std::vector<std::string>{"lblMus"});
}

// Off the playfield a diagonal push of the stick moves the focus once, along the axis pushed
// further; it moves again only after coming back.
TEST(GamepadTest, ADiagonalOfTheStickMovesTheMenuFocusOnce) {
  PadGame p;
  FrmMnu& menu = testing::menuReady(p.game);
  p.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on Start Game
  ASSERT_EQ(menu.pad.focus, menu.commands[0]);
  struct Step {
    Sint16 x, y;
    const char* focus;
  };
  const Step steps[] = {
      {20000, 26000, "lblCod"},   // down and a little right: down
      {23000, 23000, "lblCod"},   // swung round while pushed: still the one step
      {0, 0, "lblCod"},           // back
      {26000, -20000, "lblSet"},  // right and a little up: right
      {9000, -30000, "lblSet"},   // up while right still counts: nothing new
      {0, 0, "lblSet"},          {-23170, -23170, "lblMus"},  // exactly diagonal: up
  };
  for (const Step& s : steps) {
    p.tilt(s.x, s.y);
    EXPECT_EQ(menu.pad.focus->name(), s.focus) << s.x << "," << s.y;
  }
}

// Back opens the cancel question with its focus on No: the fire button tapped next keeps the
// game and its saved game. The quit question does the same for the program.
TEST(GamepadTest, BackThenAKeepsTheGameAndTheProgram) {
  PadGame p;
  FrmGam& gam = playing(p);
  p.game.writeDataFile("SavedGame4", "a saved game\r\n");
  p.game.script.play.savingPlace = 4;
  p.press(SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_NE(p.game.find<FrmCcl>(), nullptr);
  EXPECT_EQ(p.game.find<FrmCcl>()->pad.focus, p.game.find<FrmCcl>()->lblCcl);
  p.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(p.game.find<FrmCcl>(), nullptr);
  EXPECT_TRUE(gam.tmrTim->enabled()) << "play goes on";
  EXPECT_TRUE(p.game.dataFileExists("SavedGame4"));
  // Enter still answers Yes, as it always did.
  p.press(SDL_CONTROLLER_BUTTON_BACK);
  p.game.press(keys::kEnter);
  EXPECT_FALSE(p.game.dataFileExists("SavedGame4"));

  PadGame menu;
  testing::menuReady(menu.game);
  menu.press(SDL_CONTROLLER_BUTTON_BACK);
  menu.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(menu.game.find<FrmExt>(), nullptr);
  EXPECT_EQ(menu.game.find<FrmOut>(), nullptr);
  EXPECT_TRUE(menu.game.visible(menu.game.find<FrmMnu>()));
}

// Where Esc leaves at once (the shop saves and quits, the start-up screen ends the program) B does
// nothing; Back keeps Esc's meaning.
TEST(GamepadTest, BLeavesNothingWhereEscLeavesAtOnce) {
  PadGame start;
  start.game.writeSettings(testing::settingsLine(0));
  start.game.start();
  ASSERT_TRUE(start.game.visible(start.game.find<FrmInt>()));
  start.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(start.game.visible(start.game.find<FrmInt>()));
  start.press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(start.game.find<FrmInt>(), nullptr);
  EXPECT_TRUE(start.game.app.finished());

  PadGame p;
  openShop(p);
  for (SDL_GameControllerButton b :
       {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B})
    p.press(b);
  EXPECT_NE(p.game.find<FrmShp>(), nullptr);
  EXPECT_NE(p.game.find<FrmGam>(), nullptr);
  p.press(SDL_CONTROLLER_BUTTON_BACK);  // Save & Quit
  EXPECT_EQ(p.game.find<FrmShp>(), nullptr);
  EXPECT_EQ(p.game.find<FrmGam>(), nullptr);
}

TEST(GamepadTest, FocusWalksTheShopFromContinueAndWraps) {
  PadGame p;
  openShop(p);
  FrmShp& shop = *p.game.find<FrmShp>();
  // Which command the shop shows as focused: a lit command, or the offer its marker frames.
  auto focused = [&]() -> std::string {
    for (ui::Label* command : {shop.lblOK, shop.lblSav})
      if (command->color() == ui::colors::kGold) return command->name();
    for (int i = 0; i < kShopOffers; ++i)
      if (shop.shpMrk->visible && shop.shpMrk->left == shop.picBuy[i]->left &&
          shop.shpMrk->top == shop.picBuy[i]->top)
        return shop.picBuy[i]->name();
    return "";
  };
  p.press(SDL_CONTROLLER_BUTTON_A);  // shows the focus, presses nothing
  EXPECT_EQ(focused(), "lblOK");
  EXPECT_EQ(p.game.find<FrmShp>(), &shop);

  // A new game: the energy offer, picBuy(0), is not offered.
  struct Step {
    SDL_GameControllerButton button;
    const char* focus;
  };
  const Step steps[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "lblSav"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "lblOK"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "picBuy(5)"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "picBuy(2)"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "picBuy(1)"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "picBuy(2)"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "picBuy(5)"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "picBuy(4)"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "picBuy(3)"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "lblSav"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "picBuy(3)"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "picBuy(4)"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "picBuy(1)"},
  };
  for (const Step& s : steps) {
    p.press(s.button);
    EXPECT_EQ(focused(), s.focus);
  }
  // South buys the focused offer as its key does: the reloading time for 29.
  p.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(p.game.script.game.money, 1000 - 29);
  EXPECT_EQ(p.game.script.game.reloadTime, 2450);
}

TEST(GamepadTest, ANameTypedWithThePadAloneEntersTheList) {
  PadGame p;
  testing::menuReady(p.game);
  p.game.script.game.score = 7000;
  bool closed = false;
  p.game.app.dispatch([&] { openScreen<FrmNam>(p.game.script, [&] { closed = true; }); });
  FrmNam& entry = *p.game.find<FrmNam>();

  p.press(SDL_CONTROLLER_BUTTON_START);  // shows the offered character, types nothing
  const ui::Label& offered = *static_cast<ui::Label*>(entry.findItem("lblPadChr"));
  EXPECT_TRUE(offered.visible);
  EXPECT_EQ(offered.text(), "A");
  EXPECT_EQ(entry.lblNam->text(), "");

  for (SDL_GameControllerButton b :
       {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,           // "B"
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,  // "a", "0"
        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_A,                                    // "y", two before "0"
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT})  // "y" again, taken back
    p.press(b);
  EXPECT_EQ(entry.lblNam->text(), "By");
  EXPECT_EQ(offered.text(), "y");
  EXPECT_EQ(
      offered.left,
      std::round(entry.lblNam->left +
                 (entry.lblNam->width + p.game.metrics.measure("By", entry.lblNam->font()).w) / 2) +
          1)
      << "the offered character stands right after the name";

  p.press(SDL_CONTROLLER_BUTTON_START);
  p.game.advance(0);
  EXPECT_TRUE(closed);
  EXPECT_EQ(p.game.script.bestPlayers.rows[0].playerName, "By");
  EXPECT_EQ(p.game.script.bestPlayers.rows[0].score, 7000);
  EXPECT_NE(p.game.readDataFile("BestPlayers").find("\"By\""), std::string::npos);
}

// The code entry takes four characters: once the pad has typed them the offered character and
// its chevrons go, a fifth press types nothing, and erasing one brings the offer back.
TEST(GamepadTest, TheOfferedCharacterGoesOnceTheCodeIsFullAndComesBackWhenOneIsErased) {
  PadGame p;
  testing::menuReady(p.game);
  p.game.press(ui::keys::functionKey(2));
  FrmCod& entry = *p.game.find<FrmCod>();
  p.press(SDL_CONTROLLER_BUTTON_START);  // shows the offered character, types nothing
  const ui::Label& offered = *static_cast<ui::Label*>(entry.findItem("lblPadChr"));
  auto chevronsShown = [&] {
    int shown = 0;
    for (const char* name : {"linPadUp1", "linPadUp2", "linPadDn1", "linPadDn2"})
      shown += entry.findItem(name)->visible;
    return shown;
  };
  struct Step {
    SDL_GameControllerButton button;
    const char* code;
    bool offered;
  };
  const Step steps[] = {
      {SDL_CONTROLLER_BUTTON_A, "A", true},     {SDL_CONTROLLER_BUTTON_A, "AA", true},
      {SDL_CONTROLLER_BUTTON_A, "AAA", true},   {SDL_CONTROLLER_BUTTON_A, "AAAA", false},
      {SDL_CONTROLLER_BUTTON_A, "AAAA", false}, {SDL_CONTROLLER_BUTTON_B, "AAA", true},
  };
  for (const Step& step : steps) {
    p.press(step.button);
    EXPECT_EQ(entry.lblCod->text(), step.code);
    EXPECT_EQ(offered.visible, step.offered) << step.code;
    EXPECT_EQ(offered.twin()->visible, step.offered) << step.code;
    EXPECT_EQ(chevronsShown(), step.offered ? 4 : 0) << step.code;
  }
}

TEST(GamepadTest, UnpluggingThePadInPlayPausesAndStopsTheFigure) {
  PadGame p;
  FrmGam& gam = playing(p);
  p.pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  p.pump();
  EXPECT_TRUE(p.game.script.play.arrowRight);
  p.pad.unplug();
  p.pump();
  EXPECT_NE(p.game.find<FrmPau>(), nullptr);
  EXPECT_FALSE(p.game.script.play.anyArrow());
  EXPECT_FALSE(gam.tmrTim->enabled());
  EXPECT_EQ(p.pads.count(), 0u);
}

TEST(GamepadTest, AnotherPadTakesOverWhenPressedAndRumblesThen) {
  PadGame p;
  playing(p);
  testing::VirtualPad second;
  p.pump();
  ASSERT_EQ(p.pads.count(), 2u);
  p.pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  p.pump();
  EXPECT_TRUE(p.game.script.play.arrowRight);

  second.set(SDL_CONTROLLER_BUTTON_X, true);  // zaps, and is the pad in use from now on
  p.pump();
  EXPECT_FALSE(p.game.script.play.arrowRight) << "what the first pad held is let go";
  second.set(SDL_CONTROLLER_BUTTON_X, false);
  p.pump();
  EXPECT_EQ(p.game.script.game.zaps, 2);
  EXPECT_EQ(second.rumbles.size(), 1u);
  EXPECT_TRUE(p.pad.rumbles.empty());

  p.pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);  // the first pad's old hold ends unseen
  p.pump();
  p.press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(p.game.script.game.zaps, 1);
  EXPECT_EQ(p.pad.rumbles.size(), 1u);
}

TEST(GamepadTest, APadWithoutAMappingIsIgnoredAndThePlayersFileIsRead) {
  PadGame p;
  playing(p);
  testing::VirtualPad odd(SDL_JOYSTICK_TYPE_UNKNOWN);
  ASSERT_TRUE(odd.attached());
  p.pump();
  odd.set(SDL_CONTROLLER_BUTTON_A, true);
  p.pump();
  odd.set(SDL_CONTROLLER_BUTTON_A, false);
  p.pump();
  EXPECT_EQ(p.pads.count(), 1u);
  EXPECT_TRUE(p.game.audio.log.empty());

  // A line of the player's own file, for a pad SDL does not know, and a line it cannot use. SDL
  // takes a line only for the system it names, as in the community's files of mappings.
  const char* guid = "03000000aa5500000100000000000000";
  const std::filesystem::path file = p.game.root / "gamecontrollerdb.txt";
  std::ofstream(file) << "# my pad\n"
                      << guid << ",My Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:"
                      << SDL_GetPlatform() << ",\n"
                      << "not a mapping\n";
  platform::Gamepads second(p.game.app);
  ASSERT_TRUE(second.start(file));
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("My Pad"), std::string::npos);
  SDL_free(mapping);
}

// On a screen where no timer runs and no key is pressed (a section's intro, the shop) the loop
// still wakes within a second to look for pads, and the one plugged in meanwhile is used.
TEST(GamepadTest, APadPluggedInOnAQuietScreenIsFoundWithinASecond) {
  testing::TestGame game;
  platform::Gamepads pads(game.app);
  ASSERT_TRUE(pads.start({}));
  const int wait = pads.waitLimitMs();
  EXPECT_GT(wait, 0);
  EXPECT_LE(wait, 1000);
  testing::VirtualPad pad;
  ASSERT_TRUE(pad.attached());
  pads.update();  // the loop's wake at the end of that wait
  EXPECT_EQ(pads.count(), 1u);
}

// With A and B swapped the pad's B presses what A pressed and A backs out as B did: on the
// menu A asks to quit, and B answers the question's Yes where the focus was moved to it.
TEST(GamepadTest, SwappedAAndBAnswerTheQuestionWithTheOtherButton) {
  PadGame p;
  testing::menuReady(p.game);
  p.game.app.controls().swapAB = true;
  p.press(SDL_CONTROLLER_BUTTON_A);
  FrmExt* question = p.game.find<FrmExt>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->pad.focus, question->lblCcl) << "on No, as ever";
  p.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(question->pad.focus, question->lblOK);
  p.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_NE(p.game.find<FrmOut>(), nullptr) << "Yes: the farewell";

  // In play the swapped B goes on from the pause as A did.
  PadGame play;
  playing(play);
  play.game.app.controls().swapAB = true;
  play.press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_NE(play.game.find<FrmPau>(), nullptr);
  play.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_NE(play.game.find<FrmPau>(), nullptr) << "A backs out now, which the pause does not heed";
  play.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(play.game.find<FrmPau>(), nullptr);
}

// A button bound to another action of play does that action, whatever keys play is bound to.
TEST(GamepadTest, ABoundButtonDoesItsActionAndTheOldOneNothing) {
  PadGame p;
  playing(p);
  ui::PlayControls& controls = p.game.app.controls();
  controls.bindButton(ui::PlayAction::Zap, ui::PadButton::North);
  controls.bindKey(ui::PlayAction::Zap, keys::letter('Z'));
  p.press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(p.game.script.game.zaps, 3);
  p.press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(p.game.script.game.zaps, 2);
}

}  // namespace
}  // namespace skarrow
