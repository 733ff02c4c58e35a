#include "app/SavedGameFlow.h"

#include <system_error>

#include "app/FrmCod.h"
#include "game/GameStart.h"
#include "records/SavedGame.h"
#include "script/MessageLine.h"
#include "script/Rounding.h"
#include "script/Script.h"

namespace skarrow {
namespace {

constexpr int kSavedGameStaysText = 210;

std::string placeName(int place) { return savedGameFile({}, place).string(); }

// Where a place's game is read: the copy written last, or where there is none, the one of an
// installed Data folder the game cannot write (a place in use there stays in use).
std::filesystem::path placeToRead(const Script& script, int place) {
  return script.recordToRead(placeName(place));
}

// Where a save goes: always the folder the game writes.
std::filesystem::path placeToWrite(const Script& script, int place) {
  return script.recordToWrite(placeName(place));
}

bool somethingAt(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// Energy as a whole number, halves to even; but a figure that still has energy is never written
// as 0, which would resume a game that is already lost.
std::int16_t savedEnergy(float energy) {
  const auto whole = static_cast<std::int16_t>(roundHalfEven(energy));
  return whole == 0 && energy > 0 ? std::int16_t{1} : whole;
}

SavedGame recordOf(const GameState& g) {
  return {g.level, g.section,    g.score, g.money,      g.kills, savedEnergy(g.energy),
          g.power, g.efficiency, g.range, g.reloadTime, g.zaps};
}

GameState gameOf(const SavedGame& s) {
  return {s.level, s.section,    s.score, s.money,      s.kills, static_cast<float>(s.energy),
          s.power, s.efficiency, s.range, s.reloadTime, s.zaps};
}

// The lowest saving place that holds nothing, or 0 when all nine are taken.
std::int16_t lowestFreePlace(const Script& script) {
  for (int place = 1; place <= kSavingPlaces; ++place)
    if (!savingPlaceInUse(script, place)) return static_cast<std::int16_t>(place);
  return 0;
}

void refuseSavedGame(Script& script, int text) {
  showMessage(script, script.loadText(text), true);
  if (FrmCod* code = script.app.find<FrmCod>()) code->clearCode();
}

}  // namespace

// Anything at all in a place's name (a file, or a folder someone put there) takes the place: a
// save never lands on it, and its code gets a clear answer.
bool savingPlaceInUse(const Script& script, int place) {
  return somethingAt(placeToRead(script, place));
}

bool saveHasPlace(const Script& script) {
  return script.play.savingPlace != 0 || lowestFreePlace(script) != 0;
}

bool saveGame(Script& script) {
  const std::int16_t place =
      script.play.savingPlace != 0 ? script.play.savingPlace : lowestFreePlace(script);
  if (place == 0) return false;
  // A watched game saves as it did, without a file: the saving places stay the player's, and
  // the menu names none (its code would find nothing of the watched game).
  if (script.replays.watching) {
    script.play.savingPlace = place;
    return true;
  }
  if (!writeSavedGameFile(placeToWrite(script, place), recordOf(script.game))) return false;
  script.play.savingPlace = place;  // only once the place really holds the game
  showMessage(script, script.loadText(60) + " SAV" + std::to_string(place) + ")", false);
  return true;
}

void loadGame(Script& script) {
  const SavedGameRead read = readSavedGameFile(placeToRead(script, script.play.savingPlace));
  switch (read.state) {
    case SavedGameFileState::Ok:
      script.game = gameOf(read.game);
      startPlay(script);
      break;
    case SavedGameFileState::WrongVersion:
      refuseSavedGame(script, 30);
      break;
    case SavedGameFileState::Damaged:
      refuseSavedGame(script, 20);
      break;
  }
}

// Only a file is removed; a folder in the place's name is not the game's to delete. A game read
// from a Data folder the game cannot write stays there (the game never writes into it): the
// place keeps that game, and the player is told so instead of being left to think it free.
bool deleteSavedGame(Script& script) {
  const int place = script.play.savingPlace;
  if (place == 0 || script.replays.watching) return true;
  const std::filesystem::path file = placeToWrite(script, place);
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))
    std::filesystem::remove(file, error);
  const std::filesystem::path& installed = script.folders().installedRecords;
  if (installed.empty() || somethingAt(file) || !somethingAt(installed / placeName(place)))
    return true;
  tellPlayer(script, script.loadText(kSavedGameStaysText) + " SAV" + std::to_string(place) + ")",
             true);
  return false;
}

}  // namespace skarrow
