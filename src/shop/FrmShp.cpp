#include "shop/FrmShp.h"

namespace skarrow {

FrmShp::FrmShp(Script& script) : GameScreen(script, "frmShp") {}

}  // namespace skarrow
