#pragma once

namespace skarrow {

class Script;

// Writes the settings (atomically) and says so on the main menu's message line.
void saveSettings(Script& script);

}  // namespace skarrow
