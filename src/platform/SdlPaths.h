#pragma once
#include <filesystem>

namespace skarrow::platform {

// The folder the program runs from (its pictures, fonts and Data live beside it); the current
// folder when the system cannot tell.
std::filesystem::path programFolder();
// The player's own writable folder for the game's data (on Windows in the roaming application
// data folder, %APPDATA%\Skarrow\Skarrow); empty when the system has none.
std::filesystem::path userDataFolder();

}  // namespace skarrow::platform
