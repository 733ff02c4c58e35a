#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void setupSection(FrmGam&) {}
void placeVorlak(FrmGam&, int) {}
void placeInsect(FrmGam&, int) {}
void placeExit(FrmGam&) {}

}  // namespace skarrow
