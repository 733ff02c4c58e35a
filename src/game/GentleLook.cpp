#include "game/GentleLook.h"

#include <cmath>
#include <numbers>

#include "game/FrmGam.h"

namespace skarrow {
namespace {

constexpr std::uint8_t kFlashTint = 96;  // of 255: the field stays plainly in sight
constexpr int kPulseStepMs = 100;
constexpr int kPulseSteps = 20;  // one slow breath every two seconds
constexpr int kDimmest = 90;     // never dark: the bar's length stays readable

}  // namespace

void useGentleLook(FrmGam& gam) {
  if (!gam.state().app.controls().gentleFlashes) return;
  gam.Flash->fillOpacity = kFlashTint;
  gam.tmrEngPls = &gam.addTimer("tmrEngPls", kPulseStepMs, false);
  gam.tmrEngPls->onTick = [&gam] { pulseEnergyBar(gam); };
}

void pulseEnergyBar(FrmGam& gam) {
  if (!gam.tmrEngBlk->enabled()) {
    gam.tmrEngPls->stop();
    gam.pulseStep = 0;
    gam.picEng->opacity = 255;
    return;
  }
  gam.pulseStep = (gam.pulseStep + 1) % kPulseSteps;
  const double breath = (1 - std::cos(2 * std::numbers::pi * gam.pulseStep / kPulseSteps)) / 2;
  gam.picEng->opacity = static_cast<std::uint8_t>(std::lround(255 - (255 - kDimmest) * breath));
}

}  // namespace skarrow
