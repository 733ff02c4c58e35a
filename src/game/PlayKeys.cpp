#include "game/FigurePictures.h"
#include "game/FrmCcl.h"
#include "game/FrmGam.h"
#include "game/FrmPau.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;

// The flag of a key bound to a direction, or none for any other key.
bool* directionFlag(FrmGam& gam, int key) {
  PlayState& play = gam.state().play;
  switch (gam.state().app.controls().actionOfKey(key).value_or(ui::PlayAction::Continue)) {
    case ui::PlayAction::Up:
      return &play.arrowUp;
    case ui::PlayAction::Right:
      return &play.arrowRight;
    case ui::PlayAction::Down:
      return &play.arrowDown;
    case ui::PlayAction::Left:
      return &play.arrowLeft;
    default:
      return nullptr;
  }
}

void showStanding(FrmGam& gam) {
  gam.Player->setPicture(figurePicture(gam.state().play.facing, FigurePose::Standing));
}

// Pause and cancel wait while the figure goes through the exit, and the final section has
// neither.
bool mayStopPlay(const FrmGam& gam) {
  return !gam.tmrExt->enabled() && gam.state().game.section != 10;
}

// The clock stops before the dialog opens; the dialog starts it again if play resumes.
template <class Dialog>
void stopPlayFor(FrmGam& gam) {
  Script& script = gam.state();
  script.playEffect("Click");
  gam.tmrTim->stop();
  openScreen<Dialog>(script);
}

void spendZap(FrmGam& gam) {
  GameState& game = gam.state().game;
  if (game.zaps <= 0) return;
  game.zaps = static_cast<std::int16_t>(game.zaps - 1);
  gam.lblZap->setText(formatDigits(game.zaps, 2));
  zap(gam);
}

}  // namespace

// The keys are the player's (ui::PlayControls): the arrows, Space, Enter and P unless bound
// otherwise. Esc, which cancels, is the menus' and never bound.
void arrowPressed(FrmGam& gam, int key) {
  if (bool* flag = directionFlag(gam, key)) *flag = true;
}

void playKeyReleased(FrmGam& gam, int key) {
  PlayState& play = gam.state().play;
  if (bool* flag = directionFlag(gam, key)) {
    showStanding(gam);
    *flag = false;
  }
  if (gam.tmrExt->enabled()) return;
  const auto action = gam.state().app.controls().actionOfKey(key);
  if (action == ui::PlayAction::Shoot && !play.weaponReloading) shoot(gam);
  if (action == ui::PlayAction::Zap) spendZap(gam);
  if (!mayStopPlay(gam)) return;
  if (action == ui::PlayAction::Pause) stopPlayFor<FrmPau>(gam);
  if (key == keys::kEscape) stopPlayFor<FrmCcl>(gam);
}

// Keys held while the window loses the keyboard would never be seen released: the figure stops
// at once, and play pauses wherever P could pause it.
void playFocusLost(FrmGam& gam) {
  PlayState& play = gam.state().play;
  if (play.anyArrow()) {
    showStanding(gam);
    play.clearArrows();
  }
  const bool playing = gam.tmrTim->enabled() && gam.state().app.activeScreen() == &gam;
  if (playing && mayStopPlay(gam)) stopPlayFor<FrmPau>(gam);
}

}  // namespace skarrow
