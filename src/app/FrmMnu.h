#pragma once
#include "app/GameScreen.h"

namespace skarrow {

// The main menu: the hub of the program, full screen on the black backdrop.
class FrmMnu : public GameScreen {
 public:
  explicit FrmMnu(Script& script);
  void load() override;
  void keyUp(int key) override;

  void showMessage(const std::string& text, bool error);

  ui::Label* lblMsg = nullptr;
  ui::Timer* tmrClrMsg = nullptr;
};

}  // namespace skarrow
