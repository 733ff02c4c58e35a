#include "app/FrmInt.h"
#include "app/ReplayKeeping.h"

#include "records/ControlsRecord.h"

#include "app/BlackScreen.h"
#include "app/Constants.h"
#include "records/ControlsRecord.h"
#include "app/FrmMnu.h"
#include "app/SettingsFlow.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmInt::FrmInt(Script& script) : GameScreen(script, "frmInt") {}

void FrmInt::load() {
  useDialogLook();
  pad.escapeLeaves = true;  // Esc ends the program
  // Every start tries the sound output; when one that worked is gone the player is told before
  // this screen shows.
  script.checkSoundOutput();
  script.playVoice("ZarnikPresents");
  tmrCls = &addTimer("tmrCls", 5000, true);
  tmrCls->onTick = [this] { openMenu(); };

  using ui::Align;
  namespace c = ui::colors;
  const std::string version = script.loadText(2020) + " " + std::to_string(kVersionMajor) + "." +
                              std::to_string(kVersionMinor) + " (" + kReleaseDate + ")";
  addTitleBlock(script.loadText(2010), 24, 48, 80);
  addLabelWithTwin("lblVrs", {16, 112, 225, 17},
                   style::text(style::body(9.75f), c::kGreen, Align::Center), 2, c::kBlack, version);
  addLabelWithTwin("lblCpy", {16, 136, 225, 17},
                   style::text(style::body(8.25f), c::kGreen, Align::Center), 1, c::kBlack,
                   kLegalNotice);
  addLabelWithTwin("lblCcl", {16, 160, 225, 17},
                   style::text(style::body(8.25f), c::kNoteGreen, Align::Right), 1, c::kBlack,
                   script.loadText(2030));
}

void FrmInt::keyUp(int key) {
  if (key != ui::keys::kEscape) return;
  script.playEffect("Click");
  script.app.close(*this);
  script.sound().close();  // no screen is left: the program ends, cutting the click off
}

void FrmInt::openMenu() {
  script.app.close(*this);
  openScreen<BlackScreen>(script);
  script.sequenceStep = 0;
  openScreen<FrmMnu>(script);
}

void startProgram(Script& script) {
  keepReplaysBesideRecords(script);
  readSettings(script, [&script] {
    script.app.controls() =
        readControlsFile(script.recordToRead(kControlsFile), script.app.keyNames());
    openScreen<FrmInt>(script);
  });
}

}  // namespace skarrow
