#pragma once
#include <filesystem>
#include <string>

namespace skarrow {

// The PDF manual in a language of the game (0 English, 1 German, 2 Italian; English for any
// other): "skarrow-manual-en.pdf", "skarrow-manual-de.pdf" or "skarrow-manual-it.pdf".
std::string manualFileName(int language);

// What the brief manual names for the player to open: the manual's full path where it stands in
// `folder`, else its file name alone. A path too long for the screen's line keeps its end, from a
// folder on, behind "…".
std::string manualToOpen(const std::filesystem::path& folder, int language);

}  // namespace skarrow
