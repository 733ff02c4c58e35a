#include "app/FrmLng.h"

#include "app/SettingsFlow.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmLng::FrmLng(Script& script) : GameScreen(script, "frmLng") {}

void FrmLng::load() {
  useDialogLook();
  addTitleBlock("Zarnik’s", 16, 32, 64);
  struct Choice {
    int language;
    float top;
    const char* text;
  };
  for (Choice c : {Choice{1, 96, "&Deutsch"}, Choice{0, 128, "&English"},
                   Choice{2, 160, "&Italiano"}}) {
    ui::Label& label = addLabelWithTwin("lblLng(" + std::to_string(c.language) + ")",
                                        {0, c.top, 0, 0}, style::commandStyle(), 2,
                                        ui::colors::kBlack, c.text);
    label.centreOn(128);  // each choice is centred on the screen's middle
    label.onClick = [this, language = c.language] { choose(language); };
    choices_.add(label);
    lblLng[static_cast<size_t>(c.language)] = &label;
  }
}

// The sound channels do not exist yet, so choosing makes no sound.
void FrmLng::choose(int language) {
  script.settings.language = language;
  script.app.hide(*this);
}

// Closing the window while the chooser waits counts as choosing the language of the moment
// (English at the start): the defaults are written with it before the program ends.
void FrmLng::windowClosing() { writeDefaultSettings(script); }

void FrmLng::keyUp(int key) {
  if (key == ui::keys::letter('E')) choose(0);
  if (key == ui::keys::letter('D')) choose(1);
  if (key == ui::keys::letter('I')) choose(2);
}

}  // namespace skarrow
