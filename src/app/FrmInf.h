#pragma once
#include <vector>

#include "script/GameScreen.h"

namespace skarrow {

// Info and credits: a band over the menu's lower half in which the credits rise, one pixel per
// tick, to a game tune that fades out at the end. Esc ends it at once.
class FrmInf : public GameScreen {
 public:
  explicit FrmInf(Script& script);
  void load() override;
  void keyUp(int key) override;
  // The menu's lower half: its left edge, 384 pixels below its top.

  std::vector<ui::Label*> lblTxt;  // by index, 0..69
  ui::Timer* tmrScr = nullptr;

 private:
  void tick();
};

}  // namespace skarrow
