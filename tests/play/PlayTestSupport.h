#pragma once
#include "game/FrmGam.h"
#include "game/GameStart.h"
#include "support/TestGame.h"

namespace skarrow::testing {

// A new game's playfield, open and shown, with the level tables filled as the menu fills them.
inline FrmGam& openPlayfield(TestGame& game) {
  fillLevelTables(game.script.levelTables);
  game.script.currencySymbols = {"$", "€", "£", "¥"};
  newGame(game.script);
  FrmGam& gam = game.script.screen<FrmGam>();
  game.app.show(gam);
  return gam;
}

}  // namespace skarrow::testing
