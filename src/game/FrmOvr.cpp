#include "game/FrmOvr.h"

#include "app/SavedGameFlow.h"
#include "game/GameEnd.h"
#include "script/Styles.h"

namespace skarrow {

FrmOvr::FrmOvr(Script& script) : GameScreen(script, "frmOvr") {}

void FrmOvr::load() {
  script.playMusic("GameOver");
  script.playVoice("GameOver");
  useDialogLook();
  auto look = style::text(style::title(36), ui::colors::kRed, ui::Align::Center);
  addLabelWithTwin("lblTxt1", {16, 40, 225, 57}, look, 4, ui::colors::kBlack,
                   script.loadText(11010));
  addLabelWithTwin("lblTxt2", {16, 96, 225, 57}, look, 4, ui::colors::kBlack,
                   script.loadText(11020));
  script.play.clearArrows();
  deleteSavedGame(script);
  tmrCls = &addTimer("tmrCls", 5000, true);
  tmrCls->onTick = [this] {
    Script& s = script;
    s.app.close(*this);
    finishGame(s, false);
  };
}

}  // namespace skarrow
