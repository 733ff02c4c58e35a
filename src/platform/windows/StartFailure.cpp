#include "platform/StartFailure.h"

#include <SDL_messagebox.h>

#include <cstdio>

namespace skarrow::platform {

void reportStartFailure(const std::string& reason) {
  const std::string text = "Skarrow cannot start: " + reason;
  // Seen when the game was started from a console or its output is kept.
  std::fprintf(stderr, "%s\n", text.c_str());
  // SDL's message box needs no window and no started video, which is what failed.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skarrow", text.c_str(), nullptr);
}

}  // namespace skarrow::platform
