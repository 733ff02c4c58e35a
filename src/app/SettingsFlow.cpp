#include "app/SettingsFlow.h"

#include "app/FrmLng.h"
#include "records/Settings.h"
#include "script/Script.h"

namespace skarrow {
namespace {

void createDefaultSettings(Script& script, std::function<void()> then) {
  openScreen<FrmLng>(script, [&script, then = std::move(then)] {
    writeDefaultSettings(script);
    then();
  });
}

}  // namespace

void writeDefaultSettings(Script& script) {
  Settings defaults = defaultSettings(script.settings.language);
  writeSettingsFile(script.recordToWrite(kSettingsFile), defaults);
  // Read back what was written; where the folder cannot be written, play on with the defaults.
  SettingsRead reread = readSettingsFile(script.recordToWrite(kSettingsFile));
  script.settings = reread.state == SettingsFileState::Ok ? reread.settings : defaults;
}

void readSettings(Script& script, std::function<void()> then) {
  SettingsRead read = readSettingsFile(script.recordToRead(kSettingsFile));
  if (read.state != SettingsFileState::Ok) {
    createDefaultSettings(script, std::move(then));
    return;
  }
  script.settings = read.settings;
  then();
}

}  // namespace skarrow
