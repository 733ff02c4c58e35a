#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void arrowPressed(FrmGam&, int) {}
void playKeyReleased(FrmGam&, int) {}

}  // namespace skarrow
