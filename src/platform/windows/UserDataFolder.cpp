#include <SDL_filesystem.h>

#include "platform/SdlPaths.h"

namespace skarrow::platform {

// %APPDATA%\Skarrow\Skarrow, the roaming application data folder (created by SDL).
std::filesystem::path userDataFolder() {
  return takeSdlPath(SDL_GetPrefPath("Skarrow", "Skarrow"));
}

}  // namespace skarrow::platform
