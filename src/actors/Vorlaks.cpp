#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void moveVorlaks(FrmGam&) {}
void moveInsects(FrmGam&) {}

}  // namespace skarrow
