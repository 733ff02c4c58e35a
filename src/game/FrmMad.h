#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// All nine levels made: the congratulations for twenty seconds, then the way back to the menu.
class FrmMad : public GameScreen {
 public:
  explicit FrmMad(Script& script);
  void load() override;

  ui::Timer* tmrCls = nullptr;
};

}  // namespace skarrow
