#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void collectItems(FrmGam&) {}
void showPopupAboveFigure(FrmGam&, std::string_view) {}
void showPopupOn(FrmGam&, const ui::Image&, std::string_view) {}
void animatePopup(FrmGam&) {}

}  // namespace skarrow
