#include "game/PlayRules.h"

#include "game/FrmGam.h"

namespace skarrow {

void drawEnergyBar(FrmGam&) {}
void drawSpeedGauge(FrmGam&) {}
void drawFirePowerBar(FrmGam&) {}
void blinkEnergyBar(FrmGam&) {}

}  // namespace skarrow
