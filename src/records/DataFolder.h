#pragma once

#include <filesystem>

namespace skarrow {

struct DataFolders {
  std::filesystem::path records;  // where the settings, best players and saved games live
  std::filesystem::path sounds;   // the installed sounds: always <program>/Data/Sound
  bool recordsWritable = false;   // false when neither candidate could be written
};

// The game keeps its records in the folder `Data` beside the program. When
// that folder cannot be created or written (an installed game), the records go
// to `Data` inside `userFolder` (the platform's per-user data folder) instead.
// Both folders are created when missing. The paths are the program's own,
// never taken from input.
DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const std::filesystem::path& userFolder);

// An installed game never writes beside itself: the records always go to `Data` inside
// `userFolder`, so each user of the machine has their own, and the sounds are read from
// `soundsFolder`, the installed copy.
DataFolders chooseInstalledDataFolders(const std::filesystem::path& soundsFolder,
                                       const std::filesystem::path& userFolder);

}  // namespace skarrow
