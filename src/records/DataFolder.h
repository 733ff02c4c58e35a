#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

namespace skarrow {

// The records the game keeps, by file name.
inline constexpr std::string_view kSettingsFile = "Settings";
inline constexpr std::string_view kBestPlayersFile = "BestPlayers";
// The player's keys and pad buttons of play and the gentle look, apart from the settings so
// that their file keeps its one line.
inline constexpr std::string_view kControlsFile = "Controls";
inline constexpr std::array<std::string_view, 11> kRecordFiles = {
    kSettingsFile, kBestPlayersFile, "SavedGame1", "SavedGame2", "SavedGame3", "SavedGame4",
    "SavedGame5",  "SavedGame6",     "SavedGame7", "SavedGame8", "SavedGame9"};

struct DataFolders {
  std::filesystem::path records;  // where the settings, best players and saved games are written
  std::filesystem::path sounds;   // the installed sounds: always <program>/Data/Sound
  bool recordsWritable = false;   // false when neither candidate could be written
  // When the records are written to the user's folder: the installed Data folder, whose records
  // are still read until the user's folder has its own copy. Empty otherwise.
  std::filesystem::path installedRecords;
};

// Finds the platform's per-user data folder (making it where the platform does), asked only
// when the records need it: a game that keeps them beside itself leaves the user's folder alone.
using UserFolderLookup = std::function<std::filesystem::path()>;

// The game keeps its records in the folder `Data` beside the program. When
// that folder cannot be created or written (an installed game), the records go
// to `Data` inside `userFolder` (the platform's per-user data folder) instead.
// Both folders are created when missing. The paths are the program's own,
// never taken from input. What earlier writes, cut short by a kill, left in the
// chosen folder is removed.
DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const UserFolderLookup& userFolder);
DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const std::filesystem::path& userFolder);

// An installed game never writes beside itself: the records always go to `Data` inside
// `userFolder`, so each user of the machine has their own, and the sounds are read from
// `soundsFolder`, the installed copy. Leftovers of cut-short writes are removed there too.
DataFolders chooseInstalledDataFolders(const std::filesystem::path& soundsFolder,
                                       const std::filesystem::path& userFolder);

// Where the game writes the record `name`.
std::filesystem::path recordToWrite(const DataFolders& folders, std::string_view name);
// Where it reads it: the written copy, or where there is none yet, the installed one.
std::filesystem::path recordToRead(const DataFolders& folders, std::string_view name);

}  // namespace skarrow
