#pragma once
#include "autoplay/Sight.h"

namespace skarrow::autoplay {

// What the player does before the next tick: which arrows to hold, whether to fire one shot
// (the arrows are let go for it and taken up again at once) and how many zaps to set off.
struct Orders {
  int dx = 0, dy = 0;  // -1, 0 or 1 on each axis: the arrows to hold
  bool shoot = false;
  int zaps = 0;
};

// What the player remembers from one tick to the next.
struct Memory {
  bool finalZapped = false;
  bool resting = false;
  int lastDx = 0, lastDy = 0;
  void newSection() { *this = Memory{}; }
};

// Sections 1 to 9 and the bonus: towards coins, items, the key and the exit, round the Vorlaks,
// resting whenever the energy is low and no Vorlak is near. Any zap found is kept for the final.
Orders playOrdinary(const Sight& sight, Memory& memory);
// The final section: every zap at once while the Vorlak is far, then a shot whenever it comes
// close, and a run round the fenced square while the weapon reloads.
Orders playFinal(const Sight& sight, Memory& memory);

}  // namespace skarrow::autoplay
