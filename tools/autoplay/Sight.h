#pragma once
#include <string>
#include <vector>

namespace skarrow {
class FrmGam;
}

namespace skarrow::autoplay {

struct Spot {
  float left = 0, top = 0;  // top-left corner on the playfield, as the image stands
};

// What a player sees of the playfield and its status panel in one glance: the images on the
// field, the panel's counters and its lamp. The autoplayer decides from this alone, never from the
// game's hidden values (a Vorlak's strength, step or sight).
struct Sight {
  Spot figure;
  std::vector<Spot> vorlaks;
  std::vector<Spot> coins, points;  // money objects, and the cubes, pyramids, spheres and stars
  std::vector<Spot> goodies;        // special items worth a detour: red cross, zap flash, ...
  bool keyShown = false, keyFound = false, exitShown = false;
  Spot key, exit;
  bool finalSection = false;  // the level label shows the level alone
  Spot fence;                 // the innermost frame, the final section's fence
  bool weaponReady = false;   // the lamp is green
  int zaps = 0, range = 0, power = 0, efficiency = 0;
  int secondsLeft = 0;  // the time label; 0 where it is hidden
  float energy = 0;     // what the energy bar shows
};

Sight look(const FrmGam& gam);

}  // namespace skarrow::autoplay
