#include "game/PlayDialog.h"

#include "game/FrmGam.h"
#include "game/GameMusic.h"

namespace skarrow {

void PlayDialog::openOverPlay() {
  script.playMusic("Interlude");
  useDialogLook();
  script.play.clearArrows();
}

void PlayDialog::resumePlay() {
  script.playEffect("Click");
  // "Game10" once the time has run out, whatever tune the section began with.
  resumeGameMusic(script);
  script.app.close(*this);
  if (FrmGam* gam = script.app.find<FrmGam>()) gam->tmrTim->start();
}

}  // namespace skarrow
