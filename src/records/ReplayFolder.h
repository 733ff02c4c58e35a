#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "records/ReplayFile.h"

namespace skarrow {

// The replays beside the records: the folder Replays in the Data folder. It holds the last games
// (Last1 the newest) and the game of each best-players row (Best1 .. Best10, by rank). A row's
// replay is the one whose end has the row's score: the best-players file itself never changes
// for a replay.
inline constexpr std::string_view kReplaysFolder = "Replays";
inline constexpr int kLastGamesKept = 5;

std::filesystem::path lastGameReplay(const std::filesystem::path& replays, int n);
std::filesystem::path bestRowReplay(const std::filesystem::path& replays, int rank);
// True for the names the folder keeps (Last1.replay .. Best10.replay).
bool isKeptReplayName(std::string_view name);

// The newest game first; the oldest of kLastGamesKept goes. Each file is replaced atomically:
// on a failure the files already there stay whole (one may then be kept twice). False on failure.
bool keepLastGame(const std::filesystem::path& replays, const Replay& replay);
// A game entered at `rank`: the rows below it move down with their replays, the tenth's goes.
bool keepBestRow(const std::filesystem::path& replays, int rank, const Replay& replay);
// The replay kept for the row, when there is one that ended with the row's score.
std::optional<Replay> replayOfRow(const std::filesystem::path& replays, int rank,
                                  std::int32_t score);

}  // namespace skarrow
