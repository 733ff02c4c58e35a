#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// "GAME OVER" for five seconds over the playfield, then the way back to the menu.
class FrmOvr : public GameScreen {
 public:
  explicit FrmOvr(Script& script);
  void load() override;

  ui::Timer* tmrCls = nullptr;
};

}  // namespace skarrow
