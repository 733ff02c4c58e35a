#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/KeyNames.h"
#include "ui/PlayControls.h"

namespace skarrow {

// The Controls record beside the settings: a line "<name>=<value>" for each key and pad button
// of play and for the two options, keys by the system's names and buttons by the names printed
// on pads, so the file reads as it would be written by hand:
//   Up key=Up            Shoot key=Space        Swap A and B=no
//   Up button=Up         Shoot button=A         Gentle flashes=no
// Each line counts on its own: one that is missing, damaged, foreign or names a key this system
// does not know (or one the menus keep) leaves the default; nothing in a file stops the game.
std::string formatControlsRecord(const ui::PlayControls& controls, const ui::KeyNames& names);
ui::PlayControls parseControlsRecord(std::string_view text, const ui::KeyNames& names);

// The defaults when the file is missing or unreadable.
ui::PlayControls readControlsFile(const std::filesystem::path& file, const ui::KeyNames& names);
// Atomic: on failure the old file is untouched.
bool writeControlsFile(const std::filesystem::path& file, const ui::PlayControls& controls,
                       const ui::KeyNames& names);

}  // namespace skarrow
