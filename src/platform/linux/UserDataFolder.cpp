// Linux's, and the browser's (SDL's user folder there is /libsdl/..., kept in the browser's
// storage).
#include <SDL_filesystem.h>

#include <cstdlib>
#include <system_error>

#include "platform/SdlPaths.h"

namespace skarrow::platform {

std::filesystem::path userDataFolder() {
  // SDL takes an empty or relative XDG_DATA_HOME as it stands (an empty one puts the folder at the
  // root of the file system); the desktop's rule is to ignore it then and use the home folder.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (!data || *data == '/') return takeSdlPath(SDL_GetPrefPath("Skarrow", "Skarrow"));
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return {};
  std::filesystem::path folder = std::filesystem::path(home) / ".local/share/Skarrow/Skarrow";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return ec ? std::filesystem::path() : folder;
}

}  // namespace skarrow::platform
