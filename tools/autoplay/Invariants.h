#pragma once
#include <string>

#include "script/Script.h"

namespace skarrow::autoplay {

// The first invariant of the game's state that does not hold, or an empty text: counts within
// their arrays, energy within 0..100, positions finite, section 0..10, level 1..10, and the game
// clock stopped whenever a screen of play is open over the playfield.
std::string brokenInvariant(Script& script);

}  // namespace skarrow::autoplay
