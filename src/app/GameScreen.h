#pragma once
#include <string>

#include "script/Script.h"
#include "ui/Gallery.h"
#include "ui/Screen.h"

namespace skarrow {

// A screen of the game: a runtime screen that knows the game's shared state.
class GameScreen : public ui::Screen {
 public:
  GameScreen(Script& script, std::string name, int width, int height)
      : ui::Screen(script.app, std::move(name), width, height), script(script) {}

 protected:
  // Small (256 x 192) and large (512 x 384) dialogs: dark green under their background picture.
  void useDialogLook() {
    backColor = ui::colors::kDialogGreen;
    backPicture = ui::Gallery::get(width() <= 256 ? "BackgroundSmall" : "BackgroundBig");
  }

  Script& script;
};

}  // namespace skarrow
