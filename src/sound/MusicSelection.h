#pragma once
#include <cstdint>
#include <string>

namespace skarrow {

// The game tune (1..12) a draw r in [0, 1) picks on a level (1..9): early levels favour the low
// tunes, later ones the high. A tune is picked when r is at most its bound and above the previous
// one; the last tune of a level takes the rest.
std::int16_t tuneForDraw(int level, float r);

// "Game01" .. "Game12"; "Game10" is also the out-of-time music.
std::string gameTuneName(int tune);

}  // namespace skarrow
