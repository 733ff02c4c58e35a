#pragma once
#include "app/GameScreen.h"

namespace skarrow {

class FrmShp : public GameScreen {
 public:
  explicit FrmShp(Script& script);
};

}  // namespace skarrow
