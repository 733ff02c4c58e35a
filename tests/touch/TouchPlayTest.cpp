#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TouchSupport.h"
#include "app/FrmNam.h"
#include "game/FrmCcl.h"
#include "game/FrmOvr.h"
#include "game/FrmPau.h"
#include "play/PlayfieldFixture.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Fingers;
using testing::Playfield;
using ui::TouchButton;
namespace keys = ui::keys;

struct Direction {
  int facing;
  std::vector<int> keys;  // the arrows a player holds for it
  int dx, dy;             // the way the figure goes: -1, 0 or 1
};
const Direction kDirections[] = {
    {0, {keys::kUp}, 0, -1},   {1, {keys::kUp, keys::kRight}, 1, -1},
    {2, {keys::kRight}, 1, 0}, {3, {keys::kDown, keys::kRight}, 1, 1},
    {4, {keys::kDown}, 0, 1},  {5, {keys::kDown, keys::kLeft}, -1, 1},
    {6, {keys::kLeft}, -1, 0}, {7, {keys::kUp, keys::kLeft}, -1, -1},
};

int sign(float v) { return (v > 0.01f) - (v < -0.01f); }

// A screen just come up takes no finger for a moment, as a player first looks at it.
void settle(Playfield& field) { field.game.advance(ui::TouchControls::kGuardMs); }

// With the view fixed, the figure walks the field itself, so its place shows every step.
void prepare(Playfield& field) {
  settle(field);
  field.script.settings.scrolling = 0;
  field.state.energy = 70;
  field.gam.tmrTim->start();
}

TEST(TouchPlayTest, AFingerOnTheStickWalksTheFigureTickByTickAsTheArrowKeysDo) {
  for (const Direction& d : kDirections) {
    Playfield byKeys, byFinger;
    prepare(byKeys);
    prepare(byFinger);
    Fingers fingers(byFinger.game);
    for (int key : d.keys) byKeys.game.app.keyDown(key);
    fingers.down(1, fingers.stickToward(d.facing));
    const float homeX = byKeys.gam.Player->left, homeY = byKeys.gam.Player->top;
    for (int tick = 0; tick < 12; ++tick) {
      byKeys.game.advance(40);
      byFinger.game.advance(40);
      ASSERT_EQ(byFinger.gam.Player->left, byKeys.gam.Player->left) << d.facing << " tick " << tick;
      ASSERT_EQ(byFinger.gam.Player->top, byKeys.gam.Player->top) << d.facing << " tick " << tick;
      ASSERT_EQ(byFinger.state.energy, byKeys.state.energy) << d.facing << " tick " << tick;
      ASSERT_EQ(byFinger.gam.Player->picture().name, byKeys.gam.Player->picture().name);
    }
    EXPECT_EQ(byFinger.play.facing, d.facing);
    EXPECT_EQ(sign(byFinger.gam.Player->left - homeX), d.dx) << d.facing;
    EXPECT_EQ(sign(byFinger.gam.Player->top - homeY), d.dy) << d.facing;

    // Lifting the finger is letting go of the keys: the figure stands and recovers.
    for (int key : d.keys) byKeys.game.app.keyUp(key);
    fingers.up(1, fingers.stickToward(d.facing));
    EXPECT_FALSE(byFinger.play.anyArrow());
    const float stoodX = byFinger.gam.Player->left;
    byKeys.game.advance(80);
    byFinger.game.advance(80);
    EXPECT_EQ(byFinger.gam.Player->left, stoodX);
    EXPECT_EQ(byFinger.state.energy, byKeys.state.energy);
    EXPECT_EQ(byFinger.gam.Player->picture().name, byKeys.gam.Player->picture().name);
  }
}

TEST(TouchPlayTest, AFingerSlidesFromOneDirectionToTheNextWithoutLifting) {
  Playfield field;
  prepare(field);
  Fingers fingers(field.game);
  fingers.down(1, fingers.stickToward(0));
  EXPECT_TRUE(field.play.arrowUp && !field.play.arrowRight);
  fingers.move(1, fingers.stickToward(1));
  EXPECT_TRUE(field.play.arrowUp && field.play.arrowRight);
  fingers.move(1, fingers.stickToward(2));
  EXPECT_TRUE(!field.play.arrowUp && field.play.arrowRight && !field.play.arrowDown);
  field.game.advance(40);
  EXPECT_EQ(field.play.facing, 2);
  // Back in the middle the figure stands, the finger still down.
  fingers.move(1, field.game.app.touch().playLayout().stick.centre);
  EXPECT_FALSE(field.play.anyArrow());
  // Far beyond the ring the finger still steers: it never has to find the stick again.
  const ui::Circle stick = field.game.app.touch().playLayout().stick;
  fingers.move(1, {stick.centre.x, stick.centre.y + 3 * stick.radius});
  EXPECT_TRUE(field.play.arrowDown && !field.play.arrowUp);
}

TEST(TouchPlayTest, ASecondFingerZapsWhileTheFirstWalksAndShootsOnceItStands) {
  Playfield field;
  prepare(field);
  field.state.zaps = 2;
  field.vorlak(0, 120, 0);
  Fingers fingers(field.game);
  fingers.down(1, fingers.stickToward(4));
  field.game.advance(40);
  fingers.down(2, fingers.button(TouchButton::Zap));
  EXPECT_TRUE(field.game.app.touch().pressed(TouchButton::Zap));
  fingers.up(2, fingers.button(TouchButton::Zap));
  EXPECT_EQ(field.state.zaps, 1) << "zapped on release, as Enter does";
  EXPECT_TRUE(field.play.arrowDown) << "the first finger still walks";
  const float walked = field.gam.Player->top;
  field.game.advance(40);
  EXPECT_GT(field.gam.Player->top, walked);

  // The figure shoots standing only, as with the keys: the first finger rests in the middle.
  fingers.move(1, field.game.app.touch().playLayout().stick.centre);
  fingers.down(3, fingers.button(TouchButton::Shoot));
  EXPECT_FALSE(field.gam.Ray->visible) << "shot on release, as Space does";
  fingers.up(3, fingers.button(TouchButton::Shoot));
  EXPECT_TRUE(field.gam.Ray->visible);
  EXPECT_TRUE(field.play.weaponReloading);
}

// The player's own keys for play: the controls press the actions, whatever keys they have.
TEST(TouchPlayTest, TheControlsPressTheActionsOfPlayWithTheKeysThePlayerBound) {
  Playfield field;
  prepare(field);
  ui::PlayControls& controls = field.game.app.controls();
  ASSERT_EQ(controls.bindKey(ui::PlayAction::Up, keys::letter('W')), ui::BindRefusal::Accepted);
  ASSERT_EQ(controls.bindKey(ui::PlayAction::Shoot, keys::letter('F')), ui::BindRefusal::Accepted);
  field.vorlak(0, 120, 0);
  Fingers fingers(field.game);
  fingers.down(1, fingers.stickToward(0));
  EXPECT_TRUE(field.play.arrowUp);
  field.game.advance(40);
  EXPECT_EQ(field.play.facing, 0);
  fingers.up(1, fingers.stickToward(0));
  EXPECT_FALSE(field.play.arrowUp);
  fingers.tap(fingers.button(TouchButton::Shoot));
  EXPECT_TRUE(field.gam.Ray->visible);
}

TEST(TouchPlayTest, TheControlsGoAtAKeyOrAPadAndComeBackAtATouch) {
  Playfield field;
  prepare(field);
  ui::TouchControls& touch = field.game.app.touch();
  Fingers fingers(field.game);
  EXPECT_FALSE(touch.showsPlayControls()) << "nothing before a finger";
  fingers.down(1, fingers.stickToward(0));
  EXPECT_TRUE(touch.showsPlayControls());
  EXPECT_TRUE(field.play.arrowUp);

  // A key while the finger holds the stick: the controls go and the figure stops.
  field.game.press(keys::letter('A'));
  EXPECT_FALSE(touch.showsPlayControls());
  EXPECT_FALSE(field.play.arrowUp);
  fingers.up(1, fingers.stickToward(0));  // a finger forgotten changes nothing
  EXPECT_FALSE(touch.showsPlayControls());

  fingers.tap({10, 10});
  EXPECT_TRUE(touch.showsPlayControls());
  field.game.app.pad().press(ui::PadButton::South);
  field.game.app.pad().release(ui::PadButton::South);
  EXPECT_FALSE(touch.showsPlayControls());
}

TEST(TouchPlayTest, PauseAndLeaveOpenTheirScreensAndATapAnswersThem) {
  Playfield field(0);
  Fingers fingers(field.game);
  field.game.advance(40);  // opened by the fixture outside an event: seen at the first tick
  settle(field);
  fingers.tap(fingers.button(TouchButton::Pause));
  FrmPau* pause = field.game.find<FrmPau>();
  ASSERT_TRUE(field.game.visible(pause));
  EXPECT_FALSE(field.game.app.touch().showsPlayControls()) << "no controls over the pause";
  settle(field);
  fingers.tap({fingers.view().width / 2, fingers.view().height / 2});
  EXPECT_FALSE(field.game.visible(field.game.find<FrmPau>()));
  EXPECT_TRUE(field.gam.tmrTim->enabled()) << "a tap is the Space that resumes";

  settle(field);
  fingers.tap(fingers.button(TouchButton::Leave));
  FrmCcl* cancel = field.game.find<FrmCcl>();
  ASSERT_TRUE(field.game.visible(cancel));
  settle(field);
  fingers.tap(fingers.view().toWindow({2, 2}));  // beside its commands: a question is answered
  EXPECT_TRUE(field.game.visible(field.game.find<FrmCcl>()));
  fingers.tap(*cancel->lblCcl);
  EXPECT_FALSE(field.game.visible(field.game.find<FrmCcl>()));
  EXPECT_TRUE(field.gam.tmrTim->enabled());
}

// The slip seen on a phone: the figure is bitten to death while a thumb taps shoot, and the
// thumb goes on tapping a moment after the name entry has come up with its grid where the
// buttons were. The name stays empty; once the thumb has paused, a tap types.
TEST(TouchPlayTest, AThumbTappingShootAsTheGameEndsTypesNoName) {
  Playfield field(0);
  Fingers fingers(field.game, testing::windowOf(testing::kPhoneShort, testing::kPhoneLong));
  field.game.advance(40);
  settle(field);
  field.state.score = 5000;
  field.state.energy = 0.3f;
  field.vorlak(0, 20, 0);  // in contact: it bites
  const ui::Point shoot = fingers.button(TouchButton::Shoot);
  auto tapShoot = [&] {
    fingers.tap(shoot);
    field.game.advance(150);  // about seven taps a second
  };
  bool over = false;
  for (int i = 0; i < 200 && !field.game.visible(field.game.find<FrmNam>()); ++i) {
    tapShoot();
    over = over || field.game.visible(field.game.find<FrmOvr>());
  }
  EXPECT_TRUE(over) << "the game over came first";
  FrmNam* entry = field.game.find<FrmNam>();
  ASSERT_TRUE(field.game.visible(entry));
  std::optional<ui::TouchControls::Grid> grid = field.game.app.touch().grid();
  ASSERT_TRUE(grid);
  bool underThumb = false;
  for (std::size_t i = 0; i < grid->keys.size(); ++i)
    underThumb = underThumb || grid->layout.key(i).contains(shoot.x, shoot.y);
  EXPECT_TRUE(underThumb) << "a key came up where the shoot button was";

  for (int i = 0; i < 10; ++i) tapShoot();  // a second and a half more
  EXPECT_EQ(entry->lblNam->text(), "");
  field.game.advance(1000);
  fingers.tap(shoot);
  EXPECT_EQ(entry->lblNam->text().size(), 1u) << "after a pause the grid types";
}

}  // namespace
}  // namespace skarrow
