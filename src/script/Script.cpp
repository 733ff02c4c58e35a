#include "script/Script.h"

#include "records/Settings.h"
#include "script/SettingsSaving.h"
#include "text/TextTable.h"

namespace skarrow {

Script::Script(ui::App& app_, AudioOutput& audio, DataFolders folders)
    : app(app_), folders_(std::move(folders)), sound_(audio, folders_.sounds, settings) {
  sound_.onOutputMissing = [this] { soundOutputMissing(); };
}

std::string Script::loadText(int base) const { return skarrow::loadText(base, settings.language); }

void Script::checkSoundOutput() {
  const bool works = sound_.openOutput();
  if (works == settings.soundAvailable) return;
  if (!works) {
    soundOutputMissing();
    return;
  }
  // Sound is back (the sound server is up now, the device free again): saved without a word.
  settings.soundAvailable = true;
  writeSettingsFile(recordToWrite(kSettingsFile), settings);
}

// A sound output that worked is gone: sound goes off (saved, so that later starts without one stay
// quiet) and the player is told, in the system's message box.
void Script::soundOutputMissing() {
  settings.soundAvailable = false;
  saveSettings(*this);
  app.messageBox("Skarrow", loadText(80));
}

}  // namespace skarrow
