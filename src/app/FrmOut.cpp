#include "app/FrmOut.h"

#include "app/BlackScreen.h"
#include "app/Constants.h"
#include "app/FrmExt.h"
#include "app/FrmInf.h"
#include "app/FrmInt.h"
#include "app/FrmLng.h"
#include "app/FrmMan.h"
#include "app/FrmMnu.h"
#include "app/FrmMus.h"
#include "app/FrmSet.h"
#include "script/Styles.h"

namespace skarrow {

FrmOut::FrmOut(Script& script) : GameScreen(script, "frmOut") {}

void FrmOut::load() {
  useDialogLook();
  namespace c = ui::colors;
  using ui::Align;
  auto line = [this](const char* name, float top, float height, const ui::FontSpec& font,
                     ui::Color color, int twinOffset, std::string text) {
    addLabelWithTwin(name, {16, top, 225, height}, style::text(font, color, Align::Center),
                     twinOffset, c::kBlack, std::move(text));
  };
  line("lblThk", 24, 17, style::body(8.25f), c::kGreen, 1, script.loadText(3010));
  addTitleBlock("Zarnik’s", 48, 64, 96);
  line("lblIntTtl", 128, 17, style::body(8.25f), c::kGreen, 1, script.loadText(3020));
  line("lblInt", 144, 17, style::body(9.75f), c::kHighlight, 2, kWebAddress);
  line("lblIntSub", 160, 17, style::body(8.25f), c::kGreen, 1, script.loadText(3030));

  script.playVoice("Goodbye");
  closeEveryOtherScreen(script);
  tmrCls = &addTimer("tmrCls", 5000, true);
  tmrCls->onTick = [this] {
    script.app.close(*this);
    script.sound().close();  // no screen is left: the program ends
  };
}

// Screens that come later join this list in their place, so the order stays alphabetical with the
// backdrop last. Closing a screen that does not exist does nothing.
void closeEveryOtherScreen(Script& script) {
  ui::App& app = script.app;
  app.close<FrmExt>();
  app.close<FrmInf>();
  app.close<FrmInt>();
  app.close<FrmLng>();
  app.close<FrmMan>();
  app.close<FrmMnu>();
  app.close<FrmMus>();
  app.close<FrmSet>();
  app.close<BlackScreen>();
}

}  // namespace skarrow
