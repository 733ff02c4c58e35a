#include "app/BestPlayersFlow.h"

#include <ctime>

#include "script/MessageLine.h"
#include "script/Script.h"
#include "system/System.h"

namespace skarrow {

void readBestPlayers(Script& script) {
  BestPlayersRead read = loadBestPlayers(script.recordToRead(kBestPlayersFile),
                                         script.recordToWrite(kBestPlayersFile));
  script.bestPlayers = read.list;
  // Where nothing could be written, "created newly" would be untrue: say that the list stays
  // in memory only.
  if (!read.stored)
    showMessage(script, script.loadText(180), true);
  else if (read.state == BestPlayersFileState::Damaged)
    showMessage(script, script.loadText(10), true);
}

EntryDate today() {
  const std::tm local = localTimeOf(std::time(nullptr)).value_or(std::tm{});
  return {static_cast<std::int16_t>(local.tm_year + 1900),
          static_cast<std::int16_t>(local.tm_mon + 1), static_cast<std::int16_t>(local.tm_mday)};
}

void insertBestPlayer(Script& script, std::int16_t rank, const NewBestPlayer& entry) {
  skarrow::insertBestPlayer(script.bestPlayers, rank, entry);
  if (script.replays.watching) return;  // a watched game's entry is shown, never kept
  script.bestPlayersUnsaved =
      !writeBestPlayersFile(script.recordToWrite(kBestPlayersFile), script.bestPlayers);
  if (script.bestPlayersUnsaved) showMessage(script, script.loadText(170), true);
}

}  // namespace skarrow
