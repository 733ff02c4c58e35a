#pragma once
#include <string>
#include <string_view>

#include "script/GameState.h"

namespace skarrow {

// The section's values as bytes, every field exactly (floats by their bits), in a fixed order and
// byte order: a game starts from what the last one left there, so a replay keeps it.
std::string playStateBytes(const PlayState& play);
// False (and `play` untouched) when `bytes` are not such bytes.
bool playStateFromBytes(std::string_view bytes, PlayState& play);

}  // namespace skarrow
