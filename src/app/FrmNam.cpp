#include "app/FrmNam.h"

namespace skarrow {

FrmNam::FrmNam(Script& script) : GameScreen(script, "frmNam") {}

}  // namespace skarrow
