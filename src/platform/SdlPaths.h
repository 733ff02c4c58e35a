#pragma once
#include <filesystem>

#include "platform/SystemPlatform.h"  // userDataFolder

namespace skarrow::platform {

// The folder the program runs from (its pictures, fonts and Data live beside it); the current
// folder when the system cannot tell.
std::filesystem::path programFolder();
// A path SDL handed over (UTF-8, freed with SDL_free), as a path; empty for none.
std::filesystem::path takeSdlPath(char* sdlPath);

}  // namespace skarrow::platform
