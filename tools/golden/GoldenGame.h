#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skarrow::golden {

// A recorded game: the seed drawn from, the player's key events with the step (40 ms each, from
// the moment the menu was ready) at which each was sent, and the state of the game at some steps.
// Kept as readable text under tests/golden; see formatGolden for the layout.
struct GoldenGame {
  std::vector<std::string> notes;  // the comment lines at the top, kept as they are
  std::uint32_t seed = 1;
  std::int64_t steps = 0;  // how long the recording runs
  struct Input {
    std::int64_t step;
    std::string event;  // "down 38", "up 38" or "type Ann"
  };
  std::vector<Input> inputs;
  std::map<std::int64_t, std::string> checks;  // step -> the state then (checkpointText)
};

// Every this many steps, and at the last, the state is kept.
inline constexpr std::int64_t kCheckEvery = 100;

std::optional<GoldenGame> parseGolden(const std::string& text, std::string* error);
std::string formatGolden(const GoldenGame& game);

// Plays the recorded keys again on the real screens (headless, on the virtual clock) and gives
// the state at each check step. Empty when an input line cannot be understood.
std::map<std::int64_t, std::string> replayGolden(const GoldenGame& game);

// The first checkpoint at which `now` differs from `recorded`, with the first field that differs
// and both states; empty when they agree at every step.
std::string firstDifference(const std::map<std::int64_t, std::string>& recorded,
                            const std::map<std::int64_t, std::string>& now);

// A new recording: the autoplayer's player from "Start Game" (or from `code`) for `steps` steps.
GoldenGame recordWithAutoplayer(std::uint32_t seed, std::int64_t steps, const std::string& code);

}  // namespace skarrow::golden
