#include "game/FrmSec.h"

namespace skarrow {

FrmSec::FrmSec(Script& script) : GameScreen(script, "frmSec") {}
void FrmSec::load() {}
void FrmSec::activate() {}
void FrmSec::keyUp(int) {}

}  // namespace skarrow
