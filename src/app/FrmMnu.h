#pragma once
#include "app/GameScreen.h"

namespace skarrow {

enum class MenuCommand { Play, Code, Top, Man, Mus, Set, Inf, Qut };

// The main menu: the hub of the program, full screen on the black backdrop.
class FrmMnu : public GameScreen {
 public:
  explicit FrmMnu(Script& script);
  void load() override;
  void keyUp(int key) override;

  void showMessage(const std::string& text, bool error);
  // Every screen a command opens puts that command back at rest when it loads.
  void restCommand(MenuCommand command);
  // "Listen To Music" and its key name show only while sound is on and the music volume is above 0.
  void updateJukeboxEntry();
  // The credits take the lower half of the menu: commands, key names, message line and the line
  // with the notice and version go, and the logo stops flickering.
  void hideForCredits();
  // After the credits the menu builds itself up again from the full logo (steps 24 to 51).
  void replayFromCredits();

  ui::Label* lblMsg = nullptr;
  ui::Timer* tmrClrMsg = nullptr;
};

}  // namespace skarrow
