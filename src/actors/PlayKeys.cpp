#include "game/FigurePictures.h"
#include "actors/FrmCcl.h"
#include "actors/FrmPau.h"
#include "game/FrmGam.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;

// The flag of an arrow key, or none for any other key.
bool* arrowFlag(PlayState& play, int key) {
  switch (key) {
    case keys::kUp:
      return &play.arrowUp;
    case keys::kRight:
      return &play.arrowRight;
    case keys::kDown:
      return &play.arrowDown;
    case keys::kLeft:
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

void arrowPressed(FrmGam& gam, int key) {
  if (bool* flag = arrowFlag(gam.state().play, key)) *flag = true;
}

void playKeyReleased(FrmGam& gam, int key) {
  PlayState& play = gam.state().play;
  if (bool* flag = arrowFlag(play, key)) {
    showStanding(gam);
    *flag = false;
  }
  if (gam.tmrExt->enabled()) return;
  if (key == keys::kSpace && !play.weaponReloading) shoot(gam);
  if (key == keys::kEnter) spendZap(gam);
  if (!mayStopPlay(gam)) return;
  if (key == keys::letter('P')) stopPlayFor<FrmPau>(gam);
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
