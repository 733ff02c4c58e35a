#pragma once
#include <ctime>
#include <optional>

namespace skarrow {

// `moment` in the player's local time, as the system's settings give it; nothing when the system
// cannot tell. Safe from any thread (screenshots are named on a thread of their own).
std::optional<std::tm> localTimeOf(std::time_t moment);

}  // namespace skarrow
