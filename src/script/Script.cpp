#include "script/Script.h"

#include "app/SettingsFlow.h"
#include "text/TextTable.h"

namespace skarrow {

Script::Script(ui::App& app_, AudioOutput& audio, DataFolders folders)
    : app(app_), folders_(std::move(folders)), sound_(audio, folders_.sounds, settings) {
  sound_.onOutputMissing = [this] { soundOutputMissing(); };
}

std::string Script::loadText(int base) const { return skarrow::loadText(base, settings.language); }

// No usable sound output: sound goes off for good (saved, so later starts stay silent) and the
// player is told once, in the system's message box.
void Script::soundOutputMissing() {
  settings.soundAvailable = false;
  saveSettings(*this);
  app.messageBox("Skarrow", loadText(80));
}

}  // namespace skarrow
