#pragma once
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

// True for a file name the game keeps a record under (whatever the file holds).
bool isRecordName(std::string_view name);

// `name` is the record's file name in the records folder, `file` where its bytes are now.
RecordVerdict checkRecordFile(std::string_view name, const std::filesystem::path& file);

}  // namespace skarrow
