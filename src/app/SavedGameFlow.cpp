#include "app/SavedGameFlow.h"

#include "script/Script.h"

namespace skarrow {

bool savingPlaceInUse(const Script&, int) { return false; }
bool saveGame(Script&) { return false; }
void loadGame(Script&) {}
void deleteSavedGame(Script&) {}

}  // namespace skarrow
