#include "records/ReplayFolder.h"

#include <string>
#include <system_error>

#include "records/AtomicFile.h"
#include "records/BestPlayers.h"

namespace skarrow {
namespace {

// Moves the replays n..last-1 one place on (to n+1..last), the last one's own going.
bool moveDown(const std::filesystem::path& replays, int from, int last,
              std::filesystem::path (*file)(const std::filesystem::path&, int)) {
  for (int k = last; k > from; --k) {
    std::error_code error;
    if (!std::filesystem::exists(file(replays, k - 1), error)) {
      std::filesystem::remove(file(replays, k), error);
      continue;
    }
    const auto bytes = readWholeFile(file(replays, k - 1), kLargestReplayFile);
    if (!bytes || !writeFileAtomically(file(replays, k), *bytes)) return false;
  }
  return true;
}

bool makeFolder(const std::filesystem::path& replays) {
  std::error_code error;
  std::filesystem::create_directories(replays, error);
  return std::filesystem::is_directory(replays, error);
}

}  // namespace

std::filesystem::path lastGameReplay(const std::filesystem::path& replays, int n) {
  return replays / ("Last" + std::to_string(n) + ".replay");
}

std::filesystem::path bestRowReplay(const std::filesystem::path& replays, int rank) {
  return replays / ("Best" + std::to_string(rank) + ".replay");
}

bool isKeptReplayName(std::string_view name) {
  for (int n = 1; n <= kLastGamesKept; ++n)
    if (lastGameReplay({}, n) == name) return true;
  for (int rank = 1; rank <= kBestPlayerRows; ++rank)
    if (bestRowReplay({}, rank) == name) return true;
  return false;
}

bool keepLastGame(const std::filesystem::path& replays, const Replay& replay) {
  return makeFolder(replays) && moveDown(replays, 1, kLastGamesKept, lastGameReplay) &&
         writeReplayFile(lastGameReplay(replays, 1), replay);
}

bool keepBestRow(const std::filesystem::path& replays, int rank, const Replay& replay) {
  if (rank < 1 || rank > kBestPlayerRows) return false;
  return makeFolder(replays) && moveDown(replays, rank, kBestPlayerRows, bestRowReplay) &&
         writeReplayFile(bestRowReplay(replays, rank), replay);
}

std::optional<Replay> replayOfRow(const std::filesystem::path& replays, int rank,
                                  std::int32_t score) {
  if (rank < 1 || rank > kBestPlayerRows) return std::nullopt;
  ReplayRead read = readReplayFile(bestRowReplay(replays, rank));
  if (read.state != ReplayFileState::Ok || read.replay.atEnd.score != score) return std::nullopt;
  return std::move(read.replay);
}

}  // namespace skarrow
