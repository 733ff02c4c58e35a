#include "game/FrmCcl.h"

#include "app/FrmMnu.h"
#include "app/SavedGameFlow.h"
#include "game/FrmGam.h"
#include "script/MessageLine.h"

namespace skarrow {

FrmCcl::FrmCcl(Script& script) : PlayDialog(script, "frmCcl") {}

void FrmCcl::load() {
  openOverPlay();
  question_.add(
      *this, script, {17010, 17020, 17030}, [this] { cancelGame(); }, [this] { resumePlay(); });
  lblTxt = question_.lblTxt;
  lblOK = question_.lblOK;
  lblCcl = question_.lblCcl;
}

void FrmCcl::keyUp(int key) { question_.keyUp(key); }

// The game is lost: its saved game goes, the menu comes back with the news, the playfield closes.
void FrmCcl::cancelGame() {
  script.playEffect("Click");
  script.play.speed = 0;
  deleteSavedGame(script);
  script.app.close(*this);
  showMessage(script, script.loadText(100), false);
  script.replays.end(script, ReplayEnd::Cancelled);
  script.screen<FrmMnu>().returnFromGame();
  script.app.close<FrmGam>();
}

}  // namespace skarrow
