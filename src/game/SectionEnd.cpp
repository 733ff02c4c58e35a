#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void checkExit(FrmGam&) {}
void exitTimerFired(FrmGam&) {}
void clearPlayfield(FrmGam&) {}

}  // namespace skarrow
