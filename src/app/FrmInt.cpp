#include "app/FrmInt.h"

#include "app/BlackScreen.h"
#include "app/Constants.h"
#include "app/FrmMnu.h"
#include "app/ReplayKeeping.h"
#include "app/SettingsFlow.h"
#include "records/ControlsRecord.h"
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
                   style::text(style::body(9.75f), c::kGreen, Align::Center), 2, c::kBlack,
                   version);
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
  // In the browser what the menu's opening sequence begins with may still be on its way: the
  // screen stays, saying how far it is, and the menu opens as soon as it is there.
  if (const double arrived = script.filesArrived(GameFiles::MenuOpening); arrived < 1) {
    if (!lblLod) {
      using ui::Align;
      lblLod = &addLabel("lblLod", {16, 175, 225, 17},
                         style::text(style::body(8.25f), ui::colors::kGreen, Align::Center));
      tmrCls->setInterval(100);
    }
    lblLod->setText("\xE2\x80\xA6 " + std::to_string(static_cast<int>(arrived * 100)) + "%");
    return;
  }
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
