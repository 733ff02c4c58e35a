/*
 * Shows a full-screen picture until its timer closes it and hides FrmCod's lblOK, if that screen
 * is found.
 */
#include "app/FrmPal.h"

#include "app/FrmCod.h"
#include "ui/Gallery.h"

namespace skarrow {

FrmPal::FrmPal(Script& script) : GameScreen(script, "frmPal") {}

void FrmPal::load() {
  backColor = ui::colors::kBlack;
  backPicture = ui::Gallery::get("HiddenPicture");
  script.playEffect("Shot");
  Timer1 = &addTimer("Timer1", 1000, true);
  Timer1->onTick = [this] {
    // Taken first so that nothing after the close goes through this screen.
    Script& s = script;
    s.app.close(*this);
    if (FrmCod* entry = s.app.find<FrmCod>()) entry->lblOK->setVisibleWithTwin(false);
  };
}

}  // namespace skarrow
