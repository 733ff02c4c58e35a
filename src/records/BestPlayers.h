#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace skarrow {

// One row of the list of the ten best players, fields in file order.
struct BestPlayerEntry {
  std::int16_t rank = 0;         // the row's position, 1..10
  std::string playerName = " ";  // UTF-8; one space in an empty row
  std::int32_t score = 0;
  std::int16_t kills = 0;
  std::int16_t levelsCompleted = 0;  // level − 1 when the entry was made
  std::int16_t year = 0;
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t version = 0;  // major version of the program that made the entry
  std::int32_t rowCheck = 0;

  bool operator==(const BestPlayerEntry&) const = default;
};

inline constexpr int kBestPlayerRows = 10;
inline constexpr std::size_t kLongestPlayerName = 25;  // characters
inline constexpr std::int16_t kBestPlayersVersion = 3;

struct BestPlayers {
  std::array<BestPlayerEntry, kBestPlayerRows> rows;  // rows[0] is rank 1
  std::int32_t listCheck = 0;

  bool operator==(const BestPlayers&) const = default;
};

struct EntryDate {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
};

// The check values. Only the name's length and its first character (as the
// Windows-1252 byte stored in the file) enter them, so other letters of a
// name can change unnoticed. Any other whole-number field changed alone
// changes the list's check value; a changed score does so in all but about
// one case in a hundred. Both wrap around in 32 bits instead of overflowing.
std::int32_t computeRowCheck(const BestPlayerEntry& row);
std::int32_t computeListCheck(const std::array<BestPlayerEntry, kBestPlayerRows>& rows);

// Ten empty rows, ranked 1..10, with their check values.
BestPlayers emptyBestPlayers();

// The rank 1..10 a finished game's score reaches, or nothing when it does not
// beat row 10. Among equal scores the older entry stays above.
std::optional<std::int16_t> newEntryRankFor(const BestPlayers& list, std::int32_t score);

struct NewBestPlayer {
  std::string playerName;  // UTF-8 as typed, at most 25 characters
  std::int32_t score;
  std::int16_t kills;
  std::int16_t level;  // the level the game ended in (10 after completing level 9)
  EntryDate date;      // today
};

// Puts the entry at `rank` (1..10; others are ignored), moving the rows below
// it down by one and dropping the last, then recomputes every check value.
// The name is stored as the file will give it back: at most 25 characters,
// characters without a Windows-1252 byte as '?', an empty name as one space.
void insertBestPlayer(BestPlayers& list, std::int16_t rank, const NewBestPlayer& entry);

// The file's eleven lines, CR LF each.
std::string formatBestPlayersFile(const BestPlayers& list);

enum class BestPlayersFileState {
  Ok,
  Missing,  // no file: write the empty list, say nothing
  Damaged,  // unreadable, or the check fails: write the empty list and tell the player
};

struct BestPlayersRead {
  BestPlayersFileState state;
  BestPlayers list;  // the file's list when Ok, else the empty list
  // Set by loadBestPlayers: false when the empty list that replaces a missing or damaged file
  // could not be written (a folder in the file's place, a read-only folder).
  bool stored = true;
};

// Reads the list; the stored row checks enter the list's check as they stand.
BestPlayersRead readBestPlayersFile(const std::filesystem::path& file);

// Atomic: on failure the old file is untouched.
bool writeBestPlayersFile(const std::filesystem::path& file, const BestPlayers& list);
bool writeEmptyBestPlayersFile(const std::filesystem::path& file);

// Reading as the menu does it: a missing or damaged file is replaced by the
// empty list, written to `writeTo` (the state tells the caller whether to
// report the damage, `stored` whether the list can be kept at all).
BestPlayersRead loadBestPlayers(const std::filesystem::path& readFrom,
                                const std::filesystem::path& writeTo);
inline BestPlayersRead loadBestPlayers(const std::filesystem::path& file) {
  return loadBestPlayers(file, file);
}

}  // namespace skarrow
