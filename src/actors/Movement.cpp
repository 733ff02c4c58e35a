#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void movePlayer(FrmGam&) {}
void animateWalk(FrmGam&) {}
void recentreView(FrmGam&) {}

}  // namespace skarrow
