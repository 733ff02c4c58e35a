#pragma once
#include "app/GameScreen.h"

namespace skarrow {

class FrmNam : public GameScreen {
 public:
  explicit FrmNam(Script& script);
};

}  // namespace skarrow
