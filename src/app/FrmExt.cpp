#include "app/FrmExt.h"

#include "app/FrmMnu.h"
#include "app/FrmOut.h"

namespace skarrow {

FrmExt::FrmExt(Script& script) : GameScreen(script, "frmExt") {}

void FrmExt::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Qut);
  useDialogLook();
  question_.add(
      *this, script, {4010, 4020, 4030}, [this] { quit(); }, [this] { stay(); });
  // Copied only after add has run, since the question's own pointers supply these.
  lblTxt = question_.lblTxt;
  lblOK = question_.lblOK;
  lblCcl = question_.lblCcl;
}

void FrmExt::keyUp(int key) { question_.keyUp(key); }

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
