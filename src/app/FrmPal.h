#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The hidden picture: a full-screen surprise with a shot, gone again after exactly one second.
// It takes no keys and no clicks.
class FrmPal : public GameScreen {
 public:
  explicit FrmPal(Script& script);
  void load() override;

  ui::Timer* Timer1 = nullptr;
};

}  // namespace skarrow
