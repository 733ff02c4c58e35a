#include "app/FrmExt.h"

#include "app/FrmMnu.h"
#include "app/FrmOut.h"
#include "app/Styles.h"
#include "app/YesKey.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmExt::FrmExt(Script& script) : GameScreen(script, "frmExt") {}

void FrmExt::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Qut);
  useDialogLook();
  lblTxt = &addLabelWithTwin("lblTxt", {16, 48, 224, 32},
                             style::text(style::body(), ui::colors::kGreen, ui::Align::Center), 2,
                             ui::colors::kBlack, script.loadText(4010));
  lblTxt->onMouseMove = [this] { commands_.restAll(); };
  auto addCommand = [this](const char* name, float top, int textBase, void (FrmExt::*action)()) {
    ui::Label& label = addLabelWithTwin(name, {0, top, 0, 0}, style::commandStyle(), 2,
                                        ui::colors::kBlack, script.loadText(textBase));
    label.centreOn(128);  // centred on the dialog in every language
    label.onClick = [this, action] { (this->*action)(); };
    commands_.add(label);
    return &label;
  };
  lblOK = addCommand("lblOK", 96, 4020, &FrmExt::quit);
  lblCcl = addCommand("lblCcl", 128, 4030, &FrmExt::stay);
}

void FrmExt::keyUp(int key) {
  if (key == ui::keys::kEnter || key == yesLetter(script.settings.language))
    quit();
  else if (key == ui::keys::kEscape || key == ui::keys::letter('N'))
    stay();
}

void FrmExt::quit() {
  script.playEffect("Click");
  script.playMusic("");
  // The farewell closes this dialog and every other screen as it loads.
  openScreen<FrmOut>(script);
}

void FrmExt::stay() {
  script.playEffect("Click");
  script.app.close(*this);
}

}  // namespace skarrow
