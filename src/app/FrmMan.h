#pragma once
#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The brief manual: the game's keys and the one rule of a section on a single page.
class FrmMan : public GameScreen {
 public:
  explicit FrmMan(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { close_.restAll(); }

  ui::Label* lblCls = nullptr;

 private:
  void closeManual();
  ui::CommandGroup close_;
};

}  // namespace skarrow
