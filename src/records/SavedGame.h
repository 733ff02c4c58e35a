#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace skarrow {

inline constexpr std::int16_t kSavedGameVersion = 3;  // the program's major version
inline constexpr int kSavingPlaces = 9;

// A saved game as its file holds it: the game's values, the energy already rounded to a whole
// number. Fields in file order; the version comes first and the check value last.
struct SavedGame {
  std::int16_t level = 1;
  std::int16_t section = 0;
  std::int32_t score = 0;
  std::int16_t money = 0;
  std::int16_t kills = 0;
  std::int16_t energy = 0;
  std::int16_t power = 0;
  std::int16_t efficiency = 0;
  std::int16_t range = 0;
  std::int16_t reloadTime = 0;
  std::int16_t zaps = 0;

  bool operator==(const SavedGame&) const = default;
};

// Saving place n (1..9) is the file SavedGame<n> in the records folder.
std::filesystem::path savedGameFile(const std::filesystem::path& folder, int place);
// True when `name` is the file name of one of the saving places.
bool isSavedGameFileName(std::string_view name);

// The check value: each of the twelve numbers, version included, times a weight of its own, summed
// in 32 bits with wrap-around. The weights are odd, so a change of any one number always changes
// the sum.
std::int32_t computeSavedGameCheck(const SavedGame& game);

// The file's one line: thirteen numbers, commas, CR LF.
std::string formatSavedGame(const SavedGame& game);

enum class SavedGameFileState {
  Ok,
  WrongVersion,  // its first number is not this program's version; the rest was not looked at
  Damaged,       // anything else that is not a good saved game
};

struct SavedGameRead {
  SavedGameFileState state;
  SavedGame game;  // only when Ok
};

// Reads a saved game, never changing the file. Damaged covers an empty, cut-off, oversized or
// unreadable file, a folder in its place, anything but thirteen whole numbers, a number too wide
// for its field or outside what a game can hold, and a check value that does not match.
SavedGameRead readSavedGameFile(const std::filesystem::path& file);
SavedGameRead parseSavedGame(const std::string& bytes);

// Atomic: on failure the old file is untouched.
bool writeSavedGameFile(const std::filesystem::path& file, const SavedGame& game);

}  // namespace skarrow
