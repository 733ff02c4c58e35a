// Writes one record file of each kind the game keeps, through the game's own writers, with what a
// player of a few evenings would have: the corpus of a release (tests/records/corpus/<release>/),
// which every later build must read as this one does.
//   skarrow_corpus FOLDER
// The content is fixed (no clock, no random draw), so two runs of one build write the same bytes;
// tests/corpus/ holds what each file must read as. The folder must not hold records already.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/KeyMap.h"
#include "records/BestPlayers.h"
#include "records/ControlsRecord.h"
#include "records/DataFolder.h"
#include "records/DisplayModeFile.h"
#include "records/SavedGame.h"
#include "records/Settings.h"
#include "ui/KeyCodes.h"

namespace {

using namespace skarrow;

Settings playersSettings() {
  Settings s = defaultSettings(1);  // German
  s.scrolling = 2;
  s.currency = 1;  // €
  s.volumeMusic = 80;
  s.volumeEffects = 40;
  s.volumeVoice = 60;
  return s;
}

BestPlayers playersBest() {
  BestPlayers list = emptyBestPlayers();
  // Entered as the games ended, each at the rank its score reached.
  const NewBestPlayer games[] = {
      {"Anna", 9800, 41, 3, {2026, 12, 28}},
      {"Jürgen", 12345, 67, 4, {2027, 1, 2}},
      {"Zoë", 15020, 88, 5, {2027, 1, 3}},
  };
  for (const NewBestPlayer& game : games)
    insertBestPlayer(list, *newEntryRankFor(list, game.score), game);
  return list;
}

// Saved in the shop after section 6 of level 4, and at the start of level 9.
SavedGame midGame() { return {4, 6, 23456, 321, 54, 73, 3, 2, 40, 900, 2}; }
SavedGame lastLevel() { return {9, 0, 81234, 1500, 310, 100, 9, 7, 120, 400, 5}; }

ui::PlayControls playersControls() {
  ui::PlayControls c = ui::PlayControls::defaults();
  c.bindKey(ui::PlayAction::Up, ui::keys::letter('W'));
  c.bindKey(ui::PlayAction::Down, ui::keys::letter('S'));
  c.bindKey(ui::PlayAction::Left, ui::keys::letter('A'));
  c.bindKey(ui::PlayAction::Right, ui::keys::letter('D'));
  c.bindButton(ui::PlayAction::Zap, ui::PadButton::North);
  c.swapAB = true;
  c.gentleFlashes = true;
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skarrow_corpus FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder) || !std::filesystem::is_empty(folder)) {
    std::fprintf(stderr, "skarrow_corpus: %s is not an empty folder\n", argv[1]);
    return 2;
  }
  const platform::SdlKeyNames names;
  const bool written =
      writeSettingsFile(folder / kSettingsFile, playersSettings()) &&
      writeBestPlayersFile(folder / kBestPlayersFile, playersBest()) &&
      writeSavedGameFile(savedGameFile(folder, 2), midGame()) &&
      writeSavedGameFile(savedGameFile(folder, 9), lastLevel()) &&
      writeControlsFile(folder / kControlsFile, playersControls(), names) &&
      writeDisplayModeFile(folder / kDisplayModeFileName, DisplayMode::Window, MotionMode::Classic);
  if (!written) {
    std::fprintf(stderr, "skarrow_corpus: could not write the records into %s\n", argv[1]);
    return 1;
  }
  // What was written reads back as it was meant, or the corpus would pin a fault.
  const bool readsBack =
      readSettingsFile(folder / kSettingsFile).settings == playersSettings() &&
      readBestPlayersFile(folder / kBestPlayersFile).state == BestPlayersFileState::Ok &&
      readSavedGameFile(savedGameFile(folder, 2)).game == midGame() &&
      readSavedGameFile(savedGameFile(folder, 9)).game == lastLevel() &&
      readControlsFile(folder / kControlsFile, names) == playersControls();
  if (!readsBack) {
    std::fprintf(stderr, "skarrow_corpus: the records in %s do not read back as written\n",
                 argv[1]);
    return 1;
  }
  std::printf("%s\n", folder.string().c_str());
  return 0;
}
