#include "script/SettingsSaving.h"

#include "records/Settings.h"
#include "script/MessageLine.h"
#include "script/Script.h"

namespace skarrow {

// A file that could not be written is said so, in red, rather than reported as saved.
void saveSettings(Script& script) {
  if (script.replays.watching) return;  // the settings stay the player's
  if (writeSettingsFile(script.recordToWrite(kSettingsFile), script.settings))
    showMessage(script, script.loadText(50), false);
  else
    showMessage(script, script.loadText(150), true);
}

}  // namespace skarrow
