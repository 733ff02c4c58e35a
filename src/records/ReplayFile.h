#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/InputLog.h"
#include "ui/PlayControls.h"

namespace skarrow {

// The replays' own version: a change of the rules that makes an old replay end otherwise bumps it
// (with its reason in docs/DECISIONS.md), and replays of another version are refused.
inline constexpr std::int16_t kReplayVersion = 1;
// A replay is a few kilobytes; an hour of play stays under 200 KB.
inline constexpr std::size_t kLargestReplayFile = 4 * 1024 * 1024;

enum class ReplayStart : std::int16_t { StartGame = 0, Code = 1, SavedGame = 2 };
enum class ReplayEnd : std::int16_t {
  Unfinished = 0,  // the window was closed or the recording was cut short
  GameOver = 1,
  Completed = 2,  // all levels made
  Cancelled = 3,
  Saved = 4,  // saved and quit in the shop
};

// How a game stood: at its start (with money, energy and the weapon) or at its end.
struct ReplayGame {
  std::int16_t level = 1, section = 0;
  std::int32_t score = 0;
  std::int16_t money = 0, kills = 0;
  float energy = 0;
  std::int16_t power = 0, efficiency = 0, range = 0, reloadTime = 0, zaps = 0;
  bool operator==(const ReplayGame&) const = default;
};

// One game from its start to its end: what made it, what it started from and what it was given.
struct Replay {
  std::string release;  // the program that recorded it
  ReplayStart start = ReplayStart::StartGame;
  ReplayGame atStart;
  std::uint64_t randomState = 0;  // the random generator at the start
  // The section's values as the last game left them (with the saving place), as bytes; a game
  // starts from them.
  std::string playState;
  // What shapes play as it stood at the start: the settings and the best players as their files
  // hold them (scrolling; whether a score asks for a name), the controls of play as key codes.
  std::string settings, bestPlayers;
  ui::PlayControls controls;
  std::vector<ui::InputEvent> inputs;
  ReplayEnd end = ReplayEnd::Unfinished;
  std::int64_t endTime = 0;  // ms of play from the start to the end
  ReplayGame atEnd;
  bool operator==(const Replay&) const = default;
};

std::string formatReplay(const Replay& replay);

enum class ReplayFileState {
  Ok,
  Foreign,       // not a replay at all
  OtherVersion,  // a replay of another version of the game's rules
  Damaged,       // a replay cut short, changed or unreadable
};
struct ReplayRead {
  ReplayFileState state = ReplayFileState::Damaged;
  Replay replay;       // only when Ok
  std::string detail;  // what was wrong, for the player and the checker
};
ReplayRead parseReplay(std::string_view bytes);
ReplayRead readReplayFile(const std::filesystem::path& file);
// Atomic: on failure the old file is untouched.
bool writeReplayFile(const std::filesystem::path& file, const Replay& replay);

const char* replayEndName(ReplayEnd end);

}  // namespace skarrow
