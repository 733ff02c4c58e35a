#pragma once
#include <string>
#include <vector>

namespace skarrow {

class Script;

// Says that records the game wrote were not kept after all (`names`: their file names, such as
// "Settings" or "SavedGame3"), with the words it uses when such a write fails at once: the game
// first, then the best players, then the settings, one message at a time. On the menu's message
// line, in red with the error effect, while the menu shows; else in the platform's notice. A
// best players' entry not kept is also said when the game ends.
void tellRecordsNotKept(Script& script, const std::vector<std::string>& names);

}  // namespace skarrow
