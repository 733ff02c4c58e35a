#include "game/GameStart.h"

#include "app/FrmCod.h"
#include "app/FrmMnu.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "script/Script.h"
#include "ui/Gallery.h"

namespace skarrow {

void newGame(Script& script) { script.game = GameState{}; }

void startPlay(Script& script) {
  // A code entry still open started this game: a code, or the saved game of its place.
  const ReplayStart how = script.play.savingPlace != 0 ? ReplayStart::SavedGame
                          : script.app.find<FrmCod>()  ? ReplayStart::Code
                                                       : ReplayStart::StartGame;
  script.replays.start(script, how);
  script.app.close<FrmCod>();
  openScreen<FrmMsg>(script);
  FrmMnu& menu = script.screen<FrmMnu>();
  script.app.hide(menu);
  // Both halves of the logo's flicker stop: a lit logo's end would still draw from the game's
  // random generator, in play, and the game would no longer follow from its seed.
  menu.tmrBlkOn->stop();
  if (menu.tmrBlkOff->enabled()) {
    menu.tmrBlkOff->stop();
    menu.backPicture = ui::Gallery::logo(24);
  }
}

void startNewGame(Script& script) {
  script.app.close<FrmGam>();
  script.play.savingPlace = 0;
  newGame(script);
  startPlay(script);
}

}  // namespace skarrow
