// A saved game: any content is read without a fault; a game read as good lies within what a game
// in the shop can hold (so play can go on from it), and comes back the same through writing and
// reading, from memory and from its file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "records/SavedGame.h"

using namespace skarrow;

namespace {

bool within(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
  return value >= lowest && value <= highest;
}

// The game's own limits: nine levels, a section counter 0..9, money and energy as the status panel
// shows them, each weapon value at most what the gingerbread heart or the weapon code gives.
bool withinTheGame(const SavedGame& g) {
  return within(g.level, 1, 9) && within(g.section, 0, 9) && g.score >= 0 &&
         within(g.money, 0, 32767) && g.kills >= 0 && within(g.energy, 0, 100) &&
         within(g.power, 0, 99) && within(g.efficiency, 0, 99) && within(g.range, 0, 999) &&
         within(g.reloadTime, 0, 2500) && within(g.zaps, 0, 99);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const SavedGameRead read = parseSavedGame(bytes);
  const SavedGameRead fromFile = readSavedGameFile(fuzz::fileHolding("SavedGame1", bytes));
  FUZZ_CHECK(fromFile.state == read.state);
  if (read.state != SavedGameFileState::Ok) return 0;

  const SavedGame& game = read.game;
  FUZZ_CHECK(fromFile.game == game);
  FUZZ_CHECK(withinTheGame(game));

  const SavedGameRead again = parseSavedGame(formatSavedGame(game));
  FUZZ_CHECK(again.state == SavedGameFileState::Ok && again.game == game);
  const auto file = savedGameFile(fuzz::scratchFolder(), 2);
  FUZZ_CHECK(writeSavedGameFile(file, game));
  const SavedGameRead reread = readSavedGameFile(file);
  FUZZ_CHECK(reread.state == SavedGameFileState::Ok && reread.game == game);
  return 0;
}
