#pragma once
#include "game/PlayDialog.h"

namespace skarrow {

// The pause: "PAUSE" and the time of day, ticking, until Space resumes the game.
class FrmPau : public PlayDialog {
 public:
  explicit FrmPau(Script& script);
  void load() override;
  void keyUp(int key) override;

  ui::Label* lblTim = nullptr;
  ui::Label* lblTxt1 = nullptr;
  ui::Label* lblTxt2 = nullptr;
  ui::Timer* tmrTim = nullptr;  // refreshes the time of day

 private:
  void showTimeOfDay();
};

}  // namespace skarrow
