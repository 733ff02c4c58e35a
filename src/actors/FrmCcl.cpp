#include "actors/FrmCcl.h"

#include "app/FrmMnu.h"
#include "app/MessageLine.h"
#include "app/SavedGameFlow.h"
#include "app/Styles.h"
#include "app/YesKey.h"
#include "game/FrmGam.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmCcl::FrmCcl(Script& script) : PlayDialog(script, "frmCcl") {}

void FrmCcl::load() {
  openOverPlay();
  lblTxt = &addLabelWithTwin("lblTxt", {16, 48, 224, 32},
                             style::text(style::body(), ui::colors::kGreen, ui::Align::Center), 2,
                             ui::colors::kBlack, script.loadText(17010));
  lblTxt->onMouseMove = [this] { commands_.restAll(); };
  auto addCommand = [this](const char* name, float top, int textBase, auto action) {
    ui::Label& label = addLabelWithTwin(name, {0, top, 0, 0}, style::commandStyle(), 2,
                                        ui::colors::kBlack, script.loadText(textBase));
    label.centreOn(128);  // centred on the dialog in every language
    label.onClick = [this, action] { (this->*action)(); };
    commands_.add(label);
    return &label;
  };
  lblOK = addCommand("lblOK", 96, 17020, &FrmCcl::cancelGame);
  lblCcl = addCommand("lblCcl", 128, 17030, &FrmCcl::resumePlay);
}

// Enter or the language's own yes letter cancels; N and Esc, in every language, resume.
void FrmCcl::keyUp(int key) {
  if (key == ui::keys::kEnter || key == yesLetter(script.settings.language))
    cancelGame();
  else if (key == ui::keys::kEscape || key == ui::keys::letter('N'))
    resumePlay();
}

// The game is lost: its saved game goes, the menu comes back with the news, the playfield closes.
void FrmCcl::cancelGame() {
  script.playEffect("Click");
  script.play.speed = 0;
  deleteSavedGame(script);
  script.app.close(*this);
  showMessage(script, script.loadText(100), false);
  script.screen<FrmMnu>().returnFromGame();
  script.app.close<FrmGam>();
}

}  // namespace skarrow
