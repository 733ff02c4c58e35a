#include "app/FrmCod.h"

namespace skarrow {

FrmCod::FrmCod(Script& script) : GameScreen(script, "frmCod") {}

}  // namespace skarrow
