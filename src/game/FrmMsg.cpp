#include "game/FrmMsg.h"

namespace skarrow {

FrmMsg::FrmMsg(Script& script) : GameScreen(script, "frmMsg") {}
void FrmMsg::load() {}
void FrmMsg::step() {}

}  // namespace skarrow
