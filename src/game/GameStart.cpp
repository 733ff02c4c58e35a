/*
 * Resets the game and leads from the menu screens into play; startNewGame does both.
 */
#include "game/GameStart.h"

#include "app/FrmCod.h"
#include "app/FrmMnu.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "script/Script.h"

namespace skarrow {

void newGame(Script& script) { script.game = GameState{}; }

void startPlay(Script& script) {
  script.app.close<FrmCod>();
  openScreen<FrmMsg>(script);
  FrmMnu& menu = script.screen<FrmMnu>();
  script.app.hide(menu);
  menu.tmrBlkOn->stop();
}

void startNewGame(Script& script) {
  script.app.close<FrmGam>();
  // The saving place belongs to PlayState, which newGame leaves alone, so it is cleared
  // separately.
  script.play.savingPlace = 0;
  newGame(script);
  startPlay(script);
}

}  // namespace skarrow
