#include "records/SavedGame.h"

#include <array>
#include <limits>
#include <string_view>

#include "records/AtomicFile.h"
#include "records/RecordLine.h"

namespace skarrow {
namespace {

// Odd weights, one per number in file order (version first).
constexpr std::array<std::uint32_t, 12> kWeights = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

std::array<std::int64_t, 12> numbersOf(const SavedGame& g) {
  return {kSavedGameVersion, g.level, g.section,    g.score, g.money,      g.kills,
          g.energy,          g.power, g.efficiency, g.range, g.reloadTime, g.zaps};
}

// The first number of the file, read without looking any further; nothing when the file does
// not start with one.
std::optional<std::int64_t> leadingNumber(std::string_view bytes) {
  const auto fields = parseRecordLine(bytes.substr(0, bytes.find_first_of(",\r\n")));
  if (!fields || fields->size() != 1) return std::nullopt;
  const auto* n = std::get_if<std::int64_t>(&fields->front());
  return n ? std::optional(*n) : std::nullopt;
}

// What a game in progress can hold when the shop saves it: levels 1..9, the section counter of
// the shop, energy 0..100 and the weapon within its limits. A value outside could only come from
// a hand edit, and play could not go on from it.
bool withinGameLimits(const SavedGame& g) {
  auto within = [](std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    return value >= lowest && value <= highest;
  };
  return within(g.level, 1, 9) && within(g.section, 0, 9) && g.score >= 0 && g.money >= 0 &&
         g.kills >= 0 && within(g.energy, 0, 100) && within(g.power, 0, 99) &&
         within(g.efficiency, 0, 99) && within(g.range, 0, 999) && within(g.reloadTime, 0, 2500) &&
         within(g.zaps, 0, 99);
}

}  // namespace

std::filesystem::path savedGameFile(const std::filesystem::path& folder, int place) {
  return folder / ("SavedGame" + std::to_string(place));
}

bool isSavedGameFileName(std::string_view name) {
  for (int place = 1; place <= kSavingPlaces; ++place)
    if (savedGameFile({}, place) == name) return true;
  return false;
}

std::int32_t computeSavedGameCheck(const SavedGame& game) {
  const auto numbers = numbersOf(game);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    sum += static_cast<std::uint32_t>(numbers[i]) * kWeights[i];
  return static_cast<std::int32_t>(sum);
}

std::string formatSavedGame(const SavedGame& game) {
  Record fields;
  for (const std::int64_t n : numbersOf(game)) fields.push_back(numberField(n));
  fields.push_back(numberField(computeSavedGameCheck(game)));
  return formatRecordLine(fields);
}

SavedGameRead parseSavedGame(const std::string& bytes) {
  const SavedGameRead damaged{SavedGameFileState::Damaged, {}};
  const auto version = leadingNumber(bytes);
  if (!version) return damaged;
  if (*version != kSavedGameVersion) return {SavedGameFileState::WrongVersion, {}};

  const auto fields = parseRecordFile(bytes);
  if (!fields) return damaged;
  RecordReader in(*fields);
  in.int16();  // the version, checked above
  SavedGame g;
  g.level = in.int16();
  g.section = in.int16();
  g.score = in.int32();
  g.money = in.int16();
  g.kills = in.int16();
  g.energy = in.int16();
  g.power = in.int16();
  g.efficiency = in.int16();
  g.range = in.int16();
  g.reloadTime = in.int16();
  g.zaps = in.int16();
  const std::int32_t check = in.int32();
  if (!in.finished() || check != computeSavedGameCheck(g) || !withinGameLimits(g)) return damaged;
  return {SavedGameFileState::Ok, g};
}

SavedGameRead readSavedGameFile(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file);
  if (!bytes) return {SavedGameFileState::Damaged, {}};
  return parseSavedGame(*bytes);
}

bool writeSavedGameFile(const std::filesystem::path& file, const SavedGame& game) {
  return writeFileAtomically(file, formatSavedGame(game));
}

}  // namespace skarrow
