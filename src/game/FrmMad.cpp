#include "game/FrmMad.h"

#include "app/SavedGameFlow.h"
#include "game/GameEnd.h"
#include "script/Styles.h"

namespace skarrow {

FrmMad::FrmMad(Script& script) : GameScreen(script, "frmMad") { backColor = ui::colors::kBlack; }

void FrmMad::load() {
  script.playMusic("Made");
  script.playVoice("Congratulations");
  namespace c = ui::colors;
  addLabelWithTwin("lblTxt1", {8, 288, 1009, 73},
                   style::text(style::title(48), c::kGreen, ui::Align::Center), 4, c::kDialogGreen,
                   script.loadText(15010));
  addLabelWithTwin("lblTxt2", {8, 432, 1009, 49},
                   style::text(style::body(24), ui::rgb(0, 255, 255), ui::Align::Center), 2,
                   ui::rgb(0, 128, 128), script.loadText(15020));
  script.play.clearArrows();
  // Done on opening rather than on the tick, so the finished game's save is not kept for those 20
  // seconds.
  deleteSavedGame(script);
  tmrCls = &addTimer("tmrCls", 20000, true);
  tmrCls->onTick = [this] {
    // Stopped first, so that finishGame is not called again by a later tick.
    tmrCls->stop();
    finishGame(script, true);
  };
}

}  // namespace skarrow
