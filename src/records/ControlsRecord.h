#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/KeyNames.h"
#include "ui/PlayControls.h"

namespace skarrow {

// The Controls record beside the settings: the version of its format, then a line
// "<name>=<value>" for each key and pad button of play and for each preference
// (ui/PlayPreferences.h), keys by the system's names and buttons by the names printed on pads,
// so the file reads as it would be written by hand:
//   Version=1
//   Up key=Up            Shoot key=Space        Swap A and B=no
//   Up button=Up         Shoot button=A         Gentle flashes=no
// Each line counts on its own: one that is missing, damaged, foreign or names a key this system
// does not know (or one the menus keep) leaves the default; nothing in a file stops the game. A
// file without a version line is of version 1; a UTF-8 byte-order mark before it is no part of
// the first line.
inline constexpr int kControlsRecordVersion = 1;

struct ControlsRecordRead {
  ui::PlayControls controls;
  int version = 1;
  std::vector<std::string> unknown;  // lines "<name>=<value>" of names this version does not know
};

// `kept`: lines of a newer version's, written back after ours.
std::string formatControlsRecord(const ui::PlayControls& controls, const ui::KeyNames& names,
                                 int version = kControlsRecordVersion,
                                 const std::vector<std::string>& kept = {});
ControlsRecordRead readControlsRecord(std::string_view text, const ui::KeyNames& names);
ui::PlayControls parseControlsRecord(std::string_view text, const ui::KeyNames& names);

// The defaults when the file is missing or unreadable.
ui::PlayControls readControlsFile(const std::filesystem::path& file, const ui::KeyNames& names);
// Atomic: on failure the old file is untouched. A file of a newer version is written with its
// version and the lines of names this one does not know, after the lines this one writes.
bool writeControlsFile(const std::filesystem::path& file, const ui::PlayControls& controls,
                       const ui::KeyNames& names);

}  // namespace skarrow
