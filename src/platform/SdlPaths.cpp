#include "platform/SdlPaths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <system_error>

#include "system/Utf8Path.h"

namespace skarrow::platform {

std::filesystem::path takeSdlPath(char* sdlPath) {
  if (!sdlPath) return {};
  std::filesystem::path p = pathFromUtf8(sdlPath);
  SDL_free(sdlPath);
  return p;
}

std::filesystem::path programFolder() {
  std::filesystem::path p = takeSdlPath(SDL_GetBasePath());
  if (!p.empty()) return p;
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  // If even the current folder is unknown, "." still gives callers a relative path to build on.
  return ec ? std::filesystem::path(".") : here;
}

}  // namespace skarrow::platform
