#pragma once
#include <functional>
#include <optional>

#include "records/BestPlayers.h"
#include "records/ReplayFile.h"
#include "script/GameState.h"

namespace skarrow {

class Script;

// Keeps every game as a replay: from its start (the level message opening) to its end, with what
// it started from and all the input the App was given meanwhile (the App's InputLog).
class ReplayRecorder {
 public:
  void start(Script& script, ReplayStart how);
  void end(Script& script, ReplayEnd how);
  bool recording() const { return recording_; }
  // The last game that ended, for watching again.
  const std::optional<Replay>& last() const { return last_; }
  // Told of every game that ended, to keep it beside the records (set by the program), with the
  // best-players row it entered (0 for none).
  std::function<void(const Replay&, int enteredRank)> keep;
  // While a replay is watched nothing is recorded (and nothing of the records written); the
  // watched game's end is told here instead.
  bool watching = false;
  std::function<void(ReplayEnd how)> watchedEnd;

 private:
  Replay current_;
  BestPlayers listAtStart_;
  std::optional<Replay> last_;
  bool recording_ = false;
};

ReplayGame replayGameOf(const GameState& game);
// The game's values a replay starts from, back as the game's own (the other way of replayGameOf).
GameState gameStateOf(const ReplayGame& game);

}  // namespace skarrow
