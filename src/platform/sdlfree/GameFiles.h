#pragma once
#include <filesystem>

#include "records/DataFolder.h"

namespace skarrow::platform {

// Where the game's own files are. Run from its build folder, the pictures, fonts and
// `Data/Sound` stand beside the program, the manuals in its `manual` folder. Installed, they stand
// in the shared folder found at `installedShare` (relative to the program's folder, as the install
// layout puts it), with the sounds in its `sound` folder, and the manuals in the documentation
// folder at `installedDocs` (relative as well; empty: beside the program, as built).
struct GameFiles {
  std::filesystem::path program;  // the program's own folder
  std::filesystem::path shared;   // holds `pictures/` and `fonts/`
  std::filesystem::path sounds;   // holds `Music/`, `Effect/` and `Voice/`
  std::filesystem::path manual;   // holds the PDF manuals, `skarrow-manual-en.pdf` and the others
  bool installed = false;
};

// The build folder's layout wins where both could apply; with neither, the build folder's layout
// is used (the game then shows its marked placeholders and stays silent).
GameFiles findGameFiles(const std::filesystem::path& programFolder,
                        const std::filesystem::path& installedShare,
                        const std::filesystem::path& installedDocs = {});

// Where the records live: an installed game keeps them in the user's data folder, a game run from
// its build folder beside itself (the user's folder where it cannot write there).
// `userFolder` is asked only when the records go there.
DataFolders dataFoldersFor(const GameFiles& files, const UserFolderLookup& userFolder);
DataFolders dataFoldersFor(const GameFiles& files, const std::filesystem::path& userFolder);

}  // namespace skarrow::platform
