#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void gameTick(FrmGam&) {}

}  // namespace skarrow
