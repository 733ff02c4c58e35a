#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The farewell: it stands alone for five seconds while "Goodbye" plays, then closes itself and the
// sound, and the program ends. Keys and clicks do nothing meanwhile.
class FrmOut : public GameScreen {
 public:
  explicit FrmOut(Script& script);
  void load() override;

  ui::Timer* tmrCls = nullptr;
};

// Closes every screen but the farewell, in a fixed order.
void closeEveryOtherScreen(Script& script);

}  // namespace skarrow
