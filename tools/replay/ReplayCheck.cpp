#include "replay/ReplayCheck.h"

#include <cstdio>
#include <memory>

#include "app/FrmCod.h"
#include "game/FrmGam.h"
#include "game/GameStart.h"
#include "script/PlayStateBytes.h"
#include "support/TestGame.h"
#include "ui/InputLog.h"

namespace skarrow::replay {
namespace {

// The start-up screen and the menu's opening sequence: the menu takes input from then on.
constexpr std::int64_t kMenuReadyMs = 5000 + 12651;
// Time goes on in pieces no longer than this, so that a game that ends early is seen soon.
constexpr std::int64_t kPieceMs = 40 * 250;

}  // namespace

ReplayOutcome playReplay(const Replay& replay, std::int64_t extraMs, ui::TextMetrics* metrics) {
  if (PlayState check; !playStateFromBytes(replay.playState, check)) return {};
  std::unique_ptr<testing::TestGame> made = metrics ? std::make_unique<testing::TestGame>(*metrics)
                                                    : std::make_unique<testing::TestGame>();
  testing::TestGame& game = *made;
  game.writeDataFile("Settings", replay.settings);
  game.writeDataFile("BestPlayers", replay.bestPlayers);
  game.start();
  game.advance(kMenuReadyMs);
  game.app.controls() = replay.controls;
  Script& script = game.script;
  game.app.dispatch([&] {
    // The code entry is open when a code or a saved game starts play, as it was then.
    if (replay.start != ReplayStart::StartGame) script.screen<FrmCod>();
    script.app.close<FrmGam>();
    script.game = gameStateOf(replay.atStart);
    playStateFromBytes(replay.playState, script.play);
    script.random.setState(replay.randomState);
    startPlay(script);
  });
  const std::int64_t begin = game.app.now();
  ui::InputPlayer player(game.app, replay.inputs, begin);
  const std::int64_t last = begin + replay.endTime + extraMs;
  std::int64_t t = begin;
  while (script.replays.recording() && t < last) {
    // Exactly to the claimed end, then on in pieces.
    const std::int64_t claimed = begin + replay.endTime;
    t = t < claimed ? std::min(claimed, t + kPieceMs) : std::min(last, t + kPieceMs);
    player.advanceTo(t);
  }
  ReplayOutcome outcome;
  const auto& again = script.replays.last();
  if (script.replays.recording() || !again) return outcome;
  outcome.ended = true;
  outcome.end = again->end;
  outcome.endTime = again->endTime;
  outcome.atEnd = again->atEnd;
  outcome.sameInputs = again->inputs == replay.inputs;
  const auto& now = again->inputs;
  for (std::size_t i = 0; !outcome.sameInputs && outcome.firstOtherInput < 0; ++i) {
    if (i >= now.size() || i >= replay.inputs.size() || !(now[i] == replay.inputs[i]))
      outcome.firstOtherInput = i < replay.inputs.size() ? replay.inputs[i].time : replay.endTime;
  }
  return outcome;
}

std::string describe(ReplayEnd end, std::int64_t endTime, const ReplayGame& g) {
  char text[200];
  const std::int64_t seconds = endTime / 1000;
  std::snprintf(text, sizeof text,
                "level %d, section %d, score %d, kills %d, %s after %lld:%02lld.%03lld", g.level,
                g.section, g.score, g.kills, replayEndName(end),
                static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60),
                static_cast<long long>(endTime % 1000));
  return text;
}

}  // namespace skarrow::replay
