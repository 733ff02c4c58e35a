#include "app/RecordsNews.h"

#include <algorithm>

#include "records/DataFolder.h"
#include "records/SavedGame.h"
#include "script/MessageLine.h"
#include "script/Script.h"

namespace skarrow {
namespace {

constexpr int kGameNotSavedText = 160;
constexpr int kBestPlayersNotSavedText = 170;
constexpr int kSettingsNotSavedText = 150;
constexpr int kControlsNotSavedText = 7480;

}  // namespace

void tellRecordsNotKept(Script& script, const std::vector<std::string>& names) {
  const auto named = [&names](std::string_view file) {
    return std::find(names.begin(), names.end(), file) != names.end();
  };
  const bool bestPlayers = named(kBestPlayersFile);
  if (bestPlayers) script.bestPlayersUnsaved = true;
  int text = 0;
  const auto savedGame = [](const std::string& name) { return isSavedGameFileName(name); };
  if (std::any_of(names.begin(), names.end(), savedGame))
    text = kGameNotSavedText;
  else if (bestPlayers)
    text = kBestPlayersNotSavedText;
  else if (named(kSettingsFile))
    text = kSettingsNotSavedText;
  else if (named(kControlsFile))
    text = kControlsNotSavedText;
  if (text != 0) tellPlayer(script, script.loadText(text), true);
}

}  // namespace skarrow
