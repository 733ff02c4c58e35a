#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The black backdrop behind the menu and the game; it takes no input. While it shows, the window
// covers the whole display.
class BlackScreen : public GameScreen {
 public:
  explicit BlackScreen(Script& script) : GameScreen(script, "BlackScreen") {
    backColor = ui::colors::kBlack;
    takesInput = false;
    coversDesktop = true;
  }
};

}  // namespace skarrow
