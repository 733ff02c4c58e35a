#pragma once
#include <functional>

namespace skarrow {

class Script;

// Reads the settings file into the game; a missing, foreign or unreadable file brings up the
// language chooser and writes the defaults first. `then` runs once the settings are in place.
void readSettings(Script& script, std::function<void()> then);
// Writes the default settings with the language now chosen and makes them the game's.
void writeDefaultSettings(Script& script);

}  // namespace skarrow
