#include <gtest/gtest.h>

#include <vector>

#include "PlayfieldFixture.h"
#include "game/FrmCcl.h"
#include "game/FrmPau.h"
#include "game/FrmSec.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Playfield;
namespace keys = ui::keys;
using A = ui::PlayAction;

// The scene as the rules left it after a tick: where the view stands (the innermost frame moves
// against the figure) and the figure's own values.
struct Place {
  float left, top, energy;
  int facing;
  bool operator==(const Place&) const = default;
};
Place placeOf(Playfield& f) {
  return {f.gam.Background[0]->left, f.gam.Background[0]->top, f.state.energy, f.play.facing};
}

// Up for ten ticks, then up and right for five, then nothing for three: with the keys given.
std::vector<Place> walk(Playfield& f, int up, int right) {
  std::vector<Place> places;
  auto tick = [&] {
    f.game.advance(40);
    places.push_back(placeOf(f));
  };
  f.game.app.keyDown(up);
  for (int i = 0; i < 10; ++i) tick();
  f.game.app.keyDown(right);
  for (int i = 0; i < 5; ++i) tick();
  f.game.app.keyUp(up);
  f.game.app.keyUp(right);
  for (int i = 0; i < 3; ++i) tick();
  return places;
}

ui::PlayControls wasd() {
  ui::PlayControls c = ui::PlayControls::defaults();
  c.bindKey(A::Up, keys::letter('W'));
  c.bindKey(A::Left, keys::letter('A'));
  c.bindKey(A::Down, keys::letter('S'));
  c.bindKey(A::Right, keys::letter('D'));
  return c;
}

TEST(ReboundKeysTest, ABoundKeyWalksTickByTickAsTheArrowDid) {
  Playfield arrows(0), bound(0);
  bound.game.app.controls() = wasd();
  const std::vector<Place> byArrows = walk(arrows, keys::kUp, keys::kRight);
  const std::vector<Place> byLetters = walk(bound, keys::letter('W'), keys::letter('D'));
  EXPECT_EQ(byLetters, byArrows);
  // At full energy the figure walks 10 pixels a tick north; scrolling "5" keeps it in the
  // middle, so the scene comes down by as much.
  const float startTop = byArrows[0].top - 10;
  EXPECT_FLOAT_EQ(byArrows[9].top, startTop + 100);
  EXPECT_EQ(byArrows[9].facing, 0);
  EXPECT_EQ(byArrows[14].facing, 1);
  EXPECT_EQ(byArrows[17].left, byArrows[15].left) << "standing still once both are let go";
  EXPECT_EQ(byArrows[17].top, byArrows[15].top);
}

TEST(ReboundKeysTest, TheOldKeyDoesNothingInPlayButStillMovesTheMenusFocus) {
  Playfield f(0);
  f.game.app.controls() = wasd();
  const Place before = placeOf(f);
  f.game.app.keyDown(keys::kUp);
  f.game.advance(120);
  EXPECT_FALSE(f.play.arrowUp);
  EXPECT_EQ(placeOf(f).top, before.top);
  f.game.app.keyUp(keys::kUp);

  // The cancel question keeps its fixed keys: its focus starts on No and Up goes to Yes.
  f.game.press(keys::kEscape);
  FrmCcl& question = *f.game.find<FrmCcl>();
  f.game.press(keys::kUp);  // the first key shows where the focus stands
  EXPECT_EQ(question.pad.focus, question.lblCcl);
  f.game.press(keys::kUp);
  EXPECT_EQ(question.pad.focus, question.lblOK);
  f.game.press(keys::letter('W'));
  EXPECT_EQ(question.pad.focus, question.lblOK) << "a key of play is nothing to the question";
}

TEST(ReboundKeysTest, TheBoundKeysShootPauseAndGoOnAndTheHintsNameThem) {
  Playfield f(0);
  ui::PlayControls c = ui::PlayControls::defaults();
  c.bindKey(A::Pause, keys::kSpace);  // shoot takes P
  c.bindKey(A::Continue, keys::letter('C'));
  f.game.app.controls() = c;
  f.vorlak(0, 60, 0);
  f.game.press(keys::letter('P'));
  EXPECT_TRUE(f.play.weaponReloading) << "P shoots now";
  EXPECT_EQ(f.game.find<FrmPau>(), nullptr);
  f.game.press(keys::kSpace);
  FrmPau* pause = f.game.find<FrmPau>();
  ASSERT_NE(pause, nullptr) << "Space pauses now";
  EXPECT_EQ(pause->lblTxt2->text(), "Hit C to resume game.");
  f.game.press(keys::kSpace);
  EXPECT_NE(f.game.find<FrmPau>(), nullptr);
  f.game.press(keys::letter('C'));
  EXPECT_EQ(f.game.find<FrmPau>(), nullptr);
  EXPECT_TRUE(f.gam.tmrTim->enabled());
}

}  // namespace
}  // namespace skarrow
