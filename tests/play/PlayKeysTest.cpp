#include <gtest/gtest.h>

#include <string>

#include "PlayfieldFixture.h"
#include "game/FrmPau.h"
#include "game/FrmSec.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Playfield;
namespace keys = ui::keys;

TEST(PlayKeysTest, ArrowsHoldTheirFlagsAndAReleaseShowsTheStandingFigure) {
  Playfield field;
  PlayState& play = field.script.play;
  for (int key : {keys::kUp, keys::kRight, keys::kDown, keys::kLeft, keys::letter('A')})
    field.game.app.keyDown(key);
  EXPECT_TRUE(play.arrowUp && play.arrowRight && play.arrowDown && play.arrowLeft);

  // The standing picture comes from the facing, not from the arrows still held: 3 gives
  // PlayerSouthEast0 although up, down and left stay down.
  play.facing = 3;
  field.gam.Player->setPicture(ui::Gallery::get("PlayerSouthEast2"));
  field.game.app.keyUp(keys::kRight);
  EXPECT_EQ(field.gam.Player->picture().name, "PlayerSouthEast0");
  EXPECT_TRUE(play.arrowUp && !play.arrowRight && play.arrowDown && play.arrowLeft);
}

TEST(PlayKeysTest, EnterSpendsAZapWhileThereIsOneAndNotAfterTheExit) {
  struct Case {
    std::int16_t zaps;
    bool exitRunning;
    std::int16_t zapsAfter;
    const char* shown;
  };
  // The last zap can be spent, 1 to 0, but the count does not go below 0. While the exit timer
  // runs, Enter leaves all 12.
  const Case cases[] = {
      {3, false, 2, "02"}, {1, false, 0, "00"}, {0, false, 0, "00"}, {12, true, 12, "12"}};
  for (const Case& c : cases) {
    Playfield field;
    field.script.game.zaps = c.zaps;
    // Cases that spend nothing need the expected text in place beforehand. The twin is checked
    // too, as it must show the same digits.
    field.gam.lblZap->setText(c.exitRunning ? "12" : "00");
    if (c.exitRunning) field.gam.tmrExt->start();
    field.game.press(keys::kEnter);
    EXPECT_EQ(field.script.game.zaps, c.zapsAfter) << c.zaps;
    EXPECT_EQ(field.gam.lblZap->text(), c.shown) << c.zaps;
    EXPECT_EQ(field.gam.lblZap->twin()->text(), c.shown) << c.zaps;
  }
}

// Losing the keyboard stops the figure at once, and pauses wherever P could.
TEST(PlayKeysTest, LosingTheKeyboardStopsTheFigureAndPausesWherePWould) {
  struct Case {
    const char* what;
    int section;
    bool clockRunning, exitRunning, dialogOver;
    bool pauses;
  };
  // The figure stops in all five cases; a pause needs the clock running, a section before the
  // final one and no dialog on top.
  const Case cases[] = {
      {"during play", 4, true, false, false, true},
      {"in the final section", 10, true, false, false, false},
      {"in the second after the exit", 4, false, true, false, false},
      {"with the clock stopped", 4, false, false, false, false},
      {"under the section intro", 4, true, false, true, false},
  };
  for (const Case& c : cases) {
    Playfield field;
    field.script.game.section = static_cast<std::int16_t>(c.section);
    if (c.clockRunning) field.gam.tmrTim->start();
    if (c.exitRunning) field.gam.tmrExt->start();
    field.game.app.keyDown(keys::kUp);
    field.gam.Player->setPicture(ui::Gallery::get("PlayerNorth1"));
    if (c.dialogOver) field.game.app.showModal(field.script.screen<FrmSec>());

    field.game.app.focusLost();
    EXPECT_FALSE(field.script.play.anyArrow()) << c.what;
    EXPECT_EQ(field.gam.Player->picture().name, "PlayerNorth0") << c.what;
    EXPECT_EQ(field.game.find<FrmPau>() != nullptr, c.pauses) << c.what;
    // The clock stops only through a pause: under the section intro it goes on running.
    EXPECT_EQ(field.gam.tmrTim->enabled(), c.clockRunning && !c.pauses) << c.what;
    // The one effect is the click of the opening pause.
    EXPECT_EQ(field.game.audio.played(Channel::Effect).size(), c.pauses ? 1u : 0u) << c.what;
  }
}

}  // namespace
}  // namespace skarrow
