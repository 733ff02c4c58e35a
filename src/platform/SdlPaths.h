#pragma once
#include <filesystem>

namespace skarrow::platform {

// The folder the program runs from (its pictures, fonts and Data live beside it); the current
// folder when the system cannot tell.
std::filesystem::path programFolder();
// The player's own writable folder for the game's data (on Windows in the roaming application
// data folder, %APPDATA%\Skarrow\Skarrow); empty when the system has none.
// (platform/linux/ and platform/windows/UserDataFolder.cpp)
std::filesystem::path userDataFolder();
// A path SDL handed over (UTF-8, freed with SDL_free), as a path; empty for none.
std::filesystem::path takeSdlPath(char* sdlPath);

}  // namespace skarrow::platform
