#pragma once
#include <cstdint>
#include <string>

#include "records/ReplayFile.h"
#include "ui/Services.h"

namespace skarrow::replay {

// How a replay ended when it was played again.
struct ReplayOutcome {
  bool ended = false;  // the game came back to the menu
  ReplayEnd end = ReplayEnd::Unfinished;
  std::int64_t endTime = 0;
  ReplayGame atEnd;
  bool sameInputs = false;  // the game took again exactly the input the file holds
  // Where the input taken again first differs from the file's (its time in ms), -1 for nowhere.
  std::int64_t firstOtherInput = -1;
  bool matches(const Replay& claimed) const {
    return ended && end == claimed.end && endTime == claimed.endTime && atEnd == claimed.atEnd &&
           sameInputs;
  }
};

// Plays `replay` headless on the real screens and rules, on the virtual clock, as fast as it
// goes: the records it names written to a Data folder of its own, the game started from its state
// and random generator, its input given at its times. Plays on past the claimed end, at most
// `extraMs`, to see how a game that did not end there ends.
// With `metrics`, texts are measured as the window measures them (the platform's fonts).
ReplayOutcome playReplay(const Replay& replay, std::int64_t extraMs = 600000,
                         ui::TextMetrics* metrics = nullptr);

// "level 3, section 2, score 12450, kills 31, game over after 5:12.040"
std::string describe(ReplayEnd end, std::int64_t endTime, const ReplayGame& game);

}  // namespace skarrow::replay
