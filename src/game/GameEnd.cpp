#include "game/GameEnd.h"

#include "app/FrmMnu.h"
#include "app/FrmNam.h"
#include "game/FrmGam.h"
#include "game/FrmMad.h"
#include "script/MessageLine.h"
#include "script/Script.h"

namespace skarrow {
namespace {

std::int32_t tenthBestScore(const Script& script) {
  return script.bestPlayers.rows[kBestPlayerRows - 1].score;
}

// The end of the game is news; an entry the file could not keep is news the player must not miss.
void tellGameFinished(Script& script) {
  if (script.bestPlayersUnsaved)
    showMessage(script, script.loadText(90) + " " + script.loadText(170), true);
  else
    showMessage(script, script.loadText(90), false);
}

// The menu again; a score that reached the list opens it, and only once the list has closed is
// the game said to be finished and its playfield closed.
void backToMenu(Script& script, bool completed) {
  script.replays.end(script, completed ? ReplayEnd::Completed : ReplayEnd::GameOver);
  FrmMnu& menu = script.screen<FrmMnu>();
  menu.returnFromGame();
  if (completed) script.app.close<FrmMad>();
  auto finished = [&script] {
    tellGameFinished(script);
    script.app.close<FrmGam>();
  };
  const std::int32_t score = script.game.score;
  // A game over with no points shows no list; a completed game always has points.
  if (score >= tenthBestScore(script) && (completed || score > 0))
    menu.showBestPlayers(finished);
  else
    finished();
}

}  // namespace

void finishGame(Script& script, bool completed) {
  script.bestPlayersUnsaved = false;
  if (script.game.score > tenthBestScore(script))
    openScreen<FrmNam>(script, [&script, completed] { backToMenu(script, completed); });
  else
    backToMenu(script, completed);
}

}  // namespace skarrow
