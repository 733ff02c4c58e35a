#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void shoot(FrmGam&) {}
void zap(FrmGam&) {}
void clearShot(FrmGam&) {}

}  // namespace skarrow
