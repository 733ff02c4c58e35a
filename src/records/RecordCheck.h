#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace skarrow {

// What the game makes of a file offered as one of its records (a player bringing records from
// another computer or from the browser): checked with the readers the game uses for its own.
enum class RecordVerdict {
  Good,
  Foreign,       // not a name the game keeps a record under
  OtherVersion,  // a record of another version of the game
  Damaged,       // a record the game would not read as it stands
};

// A record's name is its path in the records folder, folders separated by '/': a record file
// ("Settings", "SavedGame3") or a kept replay in the folder Replays ("Replays/Best2.replay").
// True for a name the game keeps a record under (whatever the file holds); nothing else, so a
// name that passes can be joined to the records folder as it stands.
bool isRecordName(std::string_view name);

// The most the game reads of the record `name` (a replay is far larger than the others).
std::size_t largestRecordFile(std::string_view name);

// `name` is the record's name in the records folder, `file` where its bytes are now.
RecordVerdict checkRecordFile(std::string_view name, const std::filesystem::path& file);

}  // namespace skarrow
