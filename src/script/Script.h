#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "records/BestPlayers.h"
#include "records/DataFolder.h"
#include "records/Settings.h"
#include "script/GameState.h"
#include "script/LevelTables.h"
#include "script/Random.h"
#include "script/ReplayRecorder.h"
#include "script/TimeOfDay.h"
#include "sound/SoundChannels.h"
#include "system/System.h"
#include "ui/App.h"

namespace skarrow {

// The game's shared state and shared operations: what every screen reaches. One per run (and one
// per test), owned by the program; screens hold a reference to it.
class Script {
 public:
  Script(ui::App& app, AudioOutput& audio, DataFolders folders);
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  ui::App& app;
  Settings settings;
  Random random;
  int16_t sequenceStep = 0;  // the main menu's opening sequence and the credits share it
  // Filled by the end of the menu's opening sequence, before any game can start.
  LevelTables levelTables;
  BestPlayers bestPlayers;
  std::int16_t newEntryRank = 1;                 // where a finished game enters the best players
  bool bestPlayersUnsaved = false;               // the last entry could not be written to the file
  GameState game;                                // the game in progress (or the last one)
  ReplayRecorder replays;                        // every game kept as a replay
  PlayState play;                                // the section in play
  std::array<std::string, 4> currencySymbols{};  // by `settings.currency`
  // The symbol of the chosen currency ("$" for a currency the table does not know).
  const std::string& currencySymbol() const {
    const auto i = static_cast<std::size_t>(settings.currency);
    return currencySymbols[i < currencySymbols.size() ? i : 0];
  }
  // Where the PDF manuals stand, for the brief manual to name (empty: nowhere known).
  std::filesystem::path manualFolder;
  // The wall clock's time of day (the pause screen shows it); tests put a clock of their own here.
  std::function<TimeOfDay()> timeOfDay = localTimeOfDay;
  // How much of a part of the game's files is there (0 to 1); in the browser they come while the
  // first screens show. Tests put arrivals of their own here.
  std::function<double(GameFiles)> filesArrived = gameFilesArrived;

  // The screen of type T; created and loaded by this call if it does not exist yet.
  template <class T>
  T& screen() {
    return app.screen<T>([this] { return new T(*this); });
  }

  std::string loadText(int base) const;

  void playMusic(std::string_view name) { sound_.play(Channel::Music, name); }
  void playEffect(std::string_view name) { sound_.play(Channel::Effect, name); }
  void playVoice(std::string_view name) { sound_.play(Channel::Voice, name); }
  void playVoice(int number) { playVoice(std::to_string(number)); }
  SoundChannels& sound() { return sound_; }
  // Tries the sound output, as every start does. `settings.soundAvailable` records what was found
  // there, not a wish of the player's (the volumes are that): it follows the output both ways and
  // is saved when it changes; the player is told only when an output that worked is gone.
  void checkSoundOutput();

  const DataFolders& folders() const { return folders_; }
  // A record file of the Data folder, by name: where it is written, and where it is read from.
  std::filesystem::path recordToWrite(std::string_view name) const {
    return skarrow::recordToWrite(folders_, name);
  }
  std::filesystem::path recordToRead(std::string_view name) const {
    return skarrow::recordToRead(folders_, name);
  }

 private:
  void soundOutputMissing();

  DataFolders folders_;
  SoundChannels sound_;
};

}  // namespace skarrow
