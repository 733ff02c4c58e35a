#include "game/GameStart.h"

#include "app/FrmCod.h"
#include "app/FrmMnu.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "script/Script.h"

namespace skarrow {

void newGame(Script& script) { script.game = GameState{}; }

void startPlay(Script& script) {
  // A code entry still open started this game: a code, or the saved game of its place.
  const ReplayStart how = script.play.savingPlace != 0 ? ReplayStart::SavedGame
                          : script.app.find<FrmCod>() ? ReplayStart::Code
                                                      : ReplayStart::StartGame;
  script.replays.start(script, how);
  script.app.close<FrmCod>();
  openScreen<FrmMsg>(script);
  FrmMnu& menu = script.screen<FrmMnu>();
  script.app.hide(menu);
  menu.tmrBlkOn->stop();
}

void startNewGame(Script& script) {
  script.app.close<FrmGam>();
  script.play.savingPlace = 0;
  newGame(script);
  startPlay(script);
}

}  // namespace skarrow
