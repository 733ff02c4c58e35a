#pragma once
#include "app/GameScreen.h"

namespace skarrow {

// The code entry over the menu: four characters resume a saved game, start a game at a later
// level, or show one of the hidden surprises.
class FrmCod : public GameScreen {
 public:
  explicit FrmCod(Script& script);
};

}  // namespace skarrow
