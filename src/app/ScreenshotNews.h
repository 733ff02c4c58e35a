#pragma once
#include <string>

namespace skarrow {

class Script;

// Says in the player's language that F12 saved a screenshot as `fileName` (see tellPlayer).
void tellScreenshotSaved(Script& script, const std::string& fileName);

}  // namespace skarrow
