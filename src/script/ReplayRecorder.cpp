#include "script/ReplayRecorder.h"

#include "records/BestPlayers.h"
#include "records/Settings.h"
#include "script/PlayStateBytes.h"
#include "script/Script.h"

namespace skarrow {

ReplayGame replayGameOf(const GameState& g) {
  return ReplayGame{g.level, g.section,    g.score, g.money,      g.kills, g.energy,
                    g.power, g.efficiency, g.range, g.reloadTime, g.zaps};
}

GameState gameStateOf(const ReplayGame& g) {
  GameState s;
  s.level = g.level;
  s.section = g.section;
  s.score = g.score;
  s.money = g.money;
  s.kills = g.kills;
  s.energy = g.energy;
  s.power = g.power;
  s.efficiency = g.efficiency;
  s.range = g.range;
  s.reloadTime = g.reloadTime;
  s.zaps = g.zaps;
  return s;
}

void ReplayRecorder::start(Script& script, ReplayStart how) {
  if (watching) return;
  current_ = Replay{};
  current_.release = SKARROW_RELEASE;
  current_.start = how;
  current_.atStart = replayGameOf(script.game);
  current_.playState = playStateBytes(script.play);
  current_.randomState = script.random.state();
  current_.settings = formatSettingsRecord(script.settings);
  current_.bestPlayers = formatBestPlayersFile(script.bestPlayers);
  listAtStart_ = script.bestPlayers;
  current_.controls = script.app.controls();
  script.app.inputLog().start(script.app.now());
  recording_ = true;
}

void ReplayRecorder::end(Script& script, ReplayEnd how) {
  if (watching) {
    if (watchedEnd) watchedEnd(how);
    return;
  }
  if (!recording_) return;
  recording_ = false;
  ui::InputLog& log = script.app.inputLog();
  log.stop();
  current_.inputs = log.take();
  current_.end = how;
  current_.endTime = script.app.now() - log.startedAt();
  current_.atEnd = replayGameOf(script.game);
  last_ = std::move(current_);
  // The row the game entered: where its score reached, once the name entry has put it there.
  int rank = 0;
  if (how == ReplayEnd::GameOver || how == ReplayEnd::Completed)
    if (const auto reached = newEntryRankFor(listAtStart_, last_->atEnd.score);
        reached && script.bestPlayers.rows[*reached - 1].score == last_->atEnd.score)
      rank = *reached;
  if (keep) keep(*last_, rank);
}

}  // namespace skarrow
