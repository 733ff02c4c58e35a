#include "app/BestPlayersFlow.h"

#include <ctime>

#include "app/MessageLine.h"
#include "script/Script.h"

namespace skarrow {
namespace {

std::filesystem::path bestPlayersFile(const Script& script) {
  return script.folders().records / "BestPlayers";
}

}  // namespace

void readBestPlayers(Script& script) {
  BestPlayersRead read = loadBestPlayers(bestPlayersFile(script));
  script.bestPlayers = read.list;
  if (read.state == BestPlayersFileState::Damaged) showMessage(script, script.loadText(10), true);
}

EntryDate today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {static_cast<std::int16_t>(local.tm_year + 1900), static_cast<std::int16_t>(local.tm_mon + 1),
          static_cast<std::int16_t>(local.tm_mday)};
}

void insertBestPlayer(Script& script, std::int16_t rank, const NewBestPlayer& entry) {
  skarrow::insertBestPlayer(script.bestPlayers, rank, entry);
  writeBestPlayersFile(bestPlayersFile(script), script.bestPlayers);
}

}  // namespace skarrow
