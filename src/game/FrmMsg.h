#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The level message: "Level 3" fades in from black to cyan and out again over about ten
// seconds, with its two voices; then the playfield opens with the shop in front of it.
class FrmMsg : public GameScreen {
 public:
  explicit FrmMsg(Script& script);
  void load() override;

  ui::Label* lblMsg = nullptr;
  ui::Timer* tmrAnm = nullptr;

 private:
  void step();
};

}  // namespace skarrow
