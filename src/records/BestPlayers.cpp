#include "records/BestPlayers.h"

#include <cmath>
#include <system_error>

#include "records/AtomicFile.h"
#include "records/RecordLine.h"
#include "records/Windows1252.h"

namespace skarrow {
namespace {

// The score enters the row check divided by 7 and the list check multiplied
// by 100/101. Neither ever leaves a fraction of exactly one half, so rounding
// (half to even) cannot swallow a change of one in a whole-number field, and
// 100/101 is close enough to 1 that almost every change of the score shows.
constexpr double kRowScoreDivisor = 7.0;
constexpr double kListScoreFactor = 100.0 / 101.0;

// The default floating-point rounding mode rounds halves to the even neighbour.
std::int32_t roundedWrapped(double value) {
  // The sums stay within a few times the 32-bit range, so the 64-bit step holds them exactly.
  // Going through unsigned then wraps: 2147483648 becomes -2147483648.
  const auto whole = static_cast<std::int64_t>(std::nearbyint(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
}

// The name as the file stores it: the check values see these bytes.
struct StoredName {
  double length;
  double firstCharacter;
};

StoredName storedName(const std::string& utf8) {
  const std::string bytes = windows1252FromUtf8(utf8);
  if (bytes.empty()) return {0, 0};
  return {static_cast<double>(bytes.size()),
          static_cast<double>(static_cast<unsigned char>(bytes[0]))};
}

// Cutting happens on the Windows-1252 bytes, one per character, so no UTF-8 sequence is split. The
// lone space matters because isPossibleName refuses an empty name on reading.
std::string nameAsStored(const std::string& typed) {
  std::string bytes = windows1252FromUtf8(typed);
  if (bytes.size() > kLongestPlayerName) bytes.resize(kLongestPlayerName);
  if (bytes.empty()) bytes.push_back(' ');
  return utf8FromWindows1252(bytes);
}

BestPlayerEntry emptyRow(int position) {
  BestPlayerEntry row;
  row.rank = static_cast<std::int16_t>(position);
  return row;
}

// Rows come first: the list check adds up their fresh rowCheck values.
void recomputeChecks(BestPlayers& list) {
  for (auto& row : list.rows) row.rowCheck = computeRowCheck(row);
  list.listCheck = computeListCheck(list.rows);
}

std::string formatRow(const BestPlayerEntry& row) {
  return formatRecordLine({numberField(row.rank), textField(row.playerName), numberField(row.score),
                           numberField(row.kills), numberField(row.levelsCompleted),
                           numberField(row.year), numberField(row.month), numberField(row.day),
                           numberField(row.version), numberField(row.rowCheck)});
}

// Must take the fields in the order formatRow writes them. A bad field yields zeros from there on,
// which the caller notices by a wrong rank or by finished().
BestPlayerEntry readRow(RecordReader& in) {
  BestPlayerEntry row;
  row.rank = in.int16();
  row.playerName = in.text();
  row.score = in.int32();
  row.kills = in.int16();
  row.levelsCompleted = in.int16();
  row.year = in.int16();
  row.month = in.int16();
  row.day = in.int16();
  row.version = in.int16();
  row.rowCheck = in.int32();
  return row;
}

// Counts stored bytes, not UTF-8 bytes: 25 umlauts take 50 bytes in memory and still pass.
bool isPossibleName(const std::string& utf8) {
  const std::string bytes = windows1252FromUtf8(utf8);
  return !bytes.empty() && bytes.size() <= kLongestPlayerName;
}

}  // namespace

std::int32_t computeRowCheck(const BestPlayerEntry& row) {
  const StoredName name = storedName(row.playerName);
  return roundedWrapped(2.0 * row.rank + 3.0 * name.length + 5.0 * name.firstCharacter +
                        7.0 * row.kills + 11.0 * row.levelsCompleted + 13.0 * row.year +
                        17.0 * row.month + 19.0 * row.day + 23.0 * row.version +
                        row.score / kRowScoreDivisor);
}

std::int32_t computeListCheck(const std::array<BestPlayerEntry, kBestPlayerRows>& rows) {
  std::int32_t total = 0;
  for (const auto& row : rows) {
    const StoredName name = storedName(row.playerName);
    total =
        roundedWrapped(static_cast<double>(total) + row.rank + name.length + name.firstCharacter +
                       row.score * kListScoreFactor + row.kills + row.levelsCompleted + row.year +
                       row.month + row.day + row.version + row.rowCheck);
  }
  return total;
}

BestPlayers emptyBestPlayers() {
  BestPlayers list;
  for (int i = 0; i < kBestPlayerRows; ++i) list.rows[i] = emptyRow(i + 1);
  recomputeChecks(list);
  return list;
}

std::optional<std::int16_t> newEntryRankFor(const BestPlayers& list, std::int32_t score) {
  // Empty rows score 0, so a score of 0 never enters the list.
  if (score <= list.rows.back().score) return std::nullopt;
  std::int16_t rank = 1;
  // Row 10 is already known to be lower, so at most nine rows count and the rank stays within 10.
  // With scores 500, 300, 300, 0, a new 300 gets rank 4.
  for (const auto& row : list.rows)
    if (row.score >= score) ++rank;
  return rank;
}

void insertBestPlayer(BestPlayers& list, std::int16_t rank, const NewBestPlayer& entry) {
  if (rank < 1 || rank > kBestPlayerRows) return;
  // Runs from the bottom up so that each row is copied before it is overwritten. For rank 10
  // nothing moves and the last row is simply replaced.
  for (int i = kBestPlayerRows - 1; i >= rank; --i) {
    list.rows[i] = list.rows[i - 1];
    list.rows[i].rank = static_cast<std::int16_t>(i + 1);
  }
  BestPlayerEntry& row = list.rows[rank - 1];
  row.rank = rank;
  row.playerName = nameAsStored(entry.playerName);
  row.score = entry.score;
  row.kills = entry.kills;
  row.levelsCompleted = static_cast<std::int16_t>(entry.level - 1);
  row.year = entry.date.year;
  row.month = entry.date.month;
  row.day = entry.date.day;
  row.version = kBestPlayersVersion;
  // The moved rows have new ranks, so their old checks no longer fit either.
  recomputeChecks(list);
}

std::string formatBestPlayersFile(const BestPlayers& list) {
  std::string text;
  for (const auto& row : list.rows) text += formatRow(row);
  text += formatRecordLine({numberField(list.listCheck)});
  return text;
}

BestPlayersRead readBestPlayersFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error))
    return {BestPlayersFileState::Missing, emptyBestPlayers()};
  const BestPlayersRead damaged{BestPlayersFileState::Damaged, emptyBestPlayers()};

  const auto text = readWholeFile(file);
  const auto fields = text ? parseRecordFile(*text) : std::nullopt;
  if (!fields) return damaged;

  RecordReader in(*fields);
  BestPlayers list;
  for (int i = 0; i < kBestPlayerRows; ++i) {
    list.rows[i] = readRow(in);
    if (list.rows[i].rank != i + 1 || !isPossibleName(list.rows[i].playerName)) return damaged;
  }
  list.listCheck = in.int32();
  if (!in.finished() || computeListCheck(list.rows) != list.listCheck) return damaged;
  return {BestPlayersFileState::Ok, list};
}

bool writeBestPlayersFile(const std::filesystem::path& file, const BestPlayers& list) {
  return writeFileAtomically(file, formatBestPlayersFile(list));
}

bool writeEmptyBestPlayersFile(const std::filesystem::path& file) {
  return writeBestPlayersFile(file, emptyBestPlayers());
}

BestPlayersRead loadBestPlayers(const std::filesystem::path& readFrom,
                                const std::filesystem::path& writeTo) {
  BestPlayersRead read = readBestPlayersFile(readFrom);
  // An intact file is not rewritten, and `stored` keeps its default of true.
  if (read.state != BestPlayersFileState::Ok) read.stored = writeEmptyBestPlayersFile(writeTo);
  return read;
}

}  // namespace skarrow
