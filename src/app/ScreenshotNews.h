#pragma once
#include <string>

namespace skarrow {

class Script;

// Says in the player's language that F12 saved a screenshot as `fileName`: on the menu's message
// line while the menu shows, else in the brief notice the platform draws over the screens, which
// changes nothing of the game.
void tellScreenshotSaved(Script& script, const std::string& fileName);

}  // namespace skarrow
