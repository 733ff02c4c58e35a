/*
 * Connects six playfield timers to the rules they drive; the callbacks capture the screen by
 * reference, so it must outlive them.
 */
#include "game/FrmGam.h"
#include "game/PlayRules.h"

namespace skarrow {

void wirePlayTimers(FrmGam& gam) {
  gam.tmrTim->onTick = [&gam] { gameTick(gam); };
  gam.tmrPlyMov->onTick = [&gam] { animateWalk(gam); };
  gam.tmrClr->onTick = [&gam] { clearShot(gam); };
  gam.tmrScr->onTick = [&gam] { animatePopup(gam); };
  gam.tmrExt->onTick = [&gam] { exitTimerFired(gam); };
  gam.tmrEngBlk->onTick = [&gam] { blinkEnergyBar(gam); };
}

}  // namespace skarrow
