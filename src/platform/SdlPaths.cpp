#include "platform/SdlPaths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <system_error>

namespace skarrow::platform {
namespace {

std::filesystem::path takePath(char* sdlPath) {
  if (!sdlPath) return {};
  std::filesystem::path p(sdlPath);
  SDL_free(sdlPath);
  return p;
}

}  // namespace

std::filesystem::path programFolder() {
  std::filesystem::path p = takePath(SDL_GetBasePath());
  if (!p.empty()) return p;
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : here;
}

std::filesystem::path userDataFolder() { return takePath(SDL_GetPrefPath("Skarrow", "Skarrow")); }

}  // namespace skarrow::platform
