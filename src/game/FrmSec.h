#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The section intro: sets up the next section on the playfield behind it and waits for Space
// before an ordinary section; a final or bonus section starts at once.
class FrmSec : public GameScreen {
 public:
  explicit FrmSec(Script& script);
  void load() override;
  void activate() override;
  void keyUp(int key) override;

  ui::Label* lblLvl = nullptr;
  ui::Label* lblSec = nullptr;
  ui::Label* lblTxt = nullptr;

 private:
  // The intro goes and the game clock starts.
  void startSection();
};

}  // namespace skarrow
