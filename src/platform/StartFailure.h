#pragma once
#include <string>

namespace skarrow::platform {

// Tells the player why the game could not start. A Linux game started from a terminal says it
// there; a Windows game has no console, so it says it in a message box as well.
// (platform/posix/ and platform/windows/StartFailure.cpp)
void reportStartFailure(const std::string& reason);

}  // namespace skarrow::platform
