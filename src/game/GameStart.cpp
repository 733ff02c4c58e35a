#include "game/GameStart.h"

#include "app/FrmCod.h"
#include "app/FrmMnu.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "script/Script.h"
#include "ui/Gallery.h"

namespace skarrow {

void newGame(Script& script) { script.game = GameState{}; }

namespace {

void enterPlay(Script& script, ReplayStart how) {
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

}  // namespace

void startPlay(Script& script) {
  // A code entry still open started this game: a code, or the saved game of its place.
  const ReplayStart how = script.play.savingPlace != 0 ? ReplayStart::SavedGame
                          : script.app.find<FrmCod>()  ? ReplayStart::Code
                                                       : ReplayStart::StartGame;
  // Where play's files are still on their way (in the browser) the menu waits for them, saying
  // how far they are, and play begins by itself once they are in; the code entry closes at once.
  if (script.filesArrived(GameFiles::Play) < 1) script.app.close<FrmCod>();
  script.screen<FrmMnu>().afterFilesArrived(GameFiles::Play,
                                            [&script, how] { enterPlay(script, how); });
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
