#pragma once

namespace skarrow {

class FrmGam;

// The playfield's gentle look, for players who ask for gentler flashes: the zap's white field
// becomes a soft tint over the field and the energy bar, rather than blinking dark, pulses
// slowly between bright and dim. Only the look changes: every rule, draw and timing of play
// stays as it is. Nothing here runs without the option.
void useGentleLook(FrmGam& gam);
// A step of the pulse while the bar would blink; once it no longer would, the bar is whole.
void pulseEnergyBar(FrmGam& gam);

}  // namespace skarrow
