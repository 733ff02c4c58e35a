#pragma once
#include <SDL_video.h>

#include "ui/Services.h"

namespace skarrow::platform {

// The system message box with one OK button, over the game's window when there is one.
class SdlDialogs : public ui::SystemDialogs {
 public:
  void setParent(SDL_Window* window) { parent_ = window; }
  void messageBox(const std::string& title, const std::string& text) override;

 private:
  SDL_Window* parent_ = nullptr;
};

}  // namespace skarrow::platform
