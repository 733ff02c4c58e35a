#pragma once
#include <SDL_video.h>

#include <functional>

#include "ui/Services.h"

namespace skarrow::platform {

// The system message box with one OK button, over the game's window when there is one.
class SdlDialogs : public ui::SystemDialogs {
 public:
  void setParent(SDL_Window* window) { parent_ = window; }
  // Runs just before a box shows: the box blocks the game, so whatever the player should see
  // behind it must be drawn first.
  void setBeforeShowing(std::function<void()> bring) { beforeShowing_ = std::move(bring); }
  void messageBox(const std::string& title, const std::string& text) override;

 private:
  SDL_Window* parent_ = nullptr;
  std::function<void()> beforeShowing_;
};

}  // namespace skarrow::platform
