#include "app/FrmLng.h"

#include <string>

#include "app/LanguageRows.h"
#include "app/SettingsFlow.h"
#include "script/Styles.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmLng::FrmLng(Script& script) : GameScreen(script, "frmLng") {}

void FrmLng::load() {
  useDialogLook();
  addTitleBlock("Zarnik’s", 16, 32, 64);
  lblLng.assign(static_cast<size_t>(languageCount()), nullptr);
  // From the top down, in the order of the languages' own names.
  for (const LanguagePlace& row : chooserRows()) {
    ui::Label& label = addLabelWithTwin(
        "lblLng(" + std::to_string(row.language) + ")", {0, row.at, 0, 0}, style::commandStyle(), 2,
        ui::colors::kBlack, std::string(language(row.language).ownName));
    label.centreOn(128);  // each choice is centred on the screen's middle
    label.onClick = [this, language = row.language] { choose(language); };
    choices_.add(label);
    lblLng[static_cast<size_t>(row.language)] = &label;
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

// Each language's own name underlines the letter that chooses it.
void FrmLng::keyUp(int key) {
  for (size_t i = 0; i < lblLng.size(); ++i)
    if (lblLng[i]->shown().letter != 0 && key == static_cast<int>(lblLng[i]->shown().letter))
      return choose(static_cast<int>(i));
}

}  // namespace skarrow
