#include "platform/SdlDialogs.h"

#include <SDL_messagebox.h>

namespace skarrow::platform {

void SdlDialogs::messageBox(const std::string& title, const std::string& text) {
  if (beforeShowing_) beforeShowing_();
  // Without a display the box cannot show; the game goes on as if it had been closed.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent_);
}

}  // namespace skarrow::platform
