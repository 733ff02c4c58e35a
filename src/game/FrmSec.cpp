#include "game/FrmSec.h"

#include "game/FrmGam.h"
#include "game/GameMusic.h"
#include "game/PlayRules.h"
#include "script/ControlsHints.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmSec::FrmSec(Script& script) : GameScreen(script, "frmSec") {}

void FrmSec::load() {
  useDialogLook();
  script.playMusic("Interlude");
  FrmGam& gam = script.screen<FrmGam>();
  setupSection(gam);
  if (script.play.bonusSection) {
    script.playVoice("Bonus");
    showPopupAboveFigure(gam, "BONUS");
  } else if (script.game.section != 10) {
    script.playVoice("GetReady");
  }
  namespace c = ui::colors;
  using ui::Align;
  lblLvl = &addLabelWithTwin("lblLvl", {16, 16, 225, 41},
                             style::text(style::title(24), c::kGreen, Align::Center), 2, c::kBlack,
                             script.loadText(9010) + " " + std::to_string(script.game.level));
  lblSec = &addLabelWithTwin(
      "lblSec", {16, 64, 225, 57}, style::text(style::title(36), c::kHighlight, Align::Center), 4,
      c::kBlack, script.loadText(9020) + " " + std::to_string(script.game.section));
  lblTxt = &addLabelWithTwin("lblTxt", {16, 144, 225, 33},
                             style::text(style::body(), c::kGreen, Align::Center), 2, c::kBlack,
                             continueHint(script, 9030, 9040));
}

// The final and the bonus sections start as soon as their intro would show.
void FrmSec::activate() {
  // The bonus flag outranks the number: with section 10 and the flag set, the second branch runs.
  if (script.game.section == 10 && !script.play.bonusSection) {
    script.playMusic("GameFinal");
    startSection();
  } else if (script.play.bonusSection) {
    script.playMusic("Game01");
    // This tune is played without chooseMusic, so its number must be remembered here;
    // resumeGameMusic goes by it.
    script.play.currentMusic = 1;
    startSection();
  }
}

void FrmSec::keyUp(int key) {
  if (!script.app.controls().continues(key)) return;
  script.playEffect("Click");
  chooseMusic(script);
  startSection();
}

void FrmSec::startSection() {
  script.app.close(*this);
  script.screen<FrmGam>().tmrTim->start();
}

}  // namespace skarrow
