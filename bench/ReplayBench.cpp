// What keeping replays costs: a step of play with the input log armed or not, writing and reading
// a replay, and checking a recorded game (all nine levels, 36 minutes of play) at full speed.
#include <benchmark/benchmark.h>

#include "game/FrmGam.h"
#include "records/ReplayFile.h"
#include "replay/ReplayCheck.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

Replay corpusReplay(const char* name) {
  return readReplayFile(std::string(SKARROW_SOURCE_DIR) + "/tests/replays/" + name).replay;
}

// A section of play, 40 ms a step, a key of no use in play pressed or let go every fifth step (so
// that the figure stays in the section however long the benchmark runs).
void stepPlay(benchmark::State& state, bool recording) {
  testing::TestGame game;
  game.writeSettings("3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  game.advance(5000 + 12651);
  game.press(ui::keys::functionKey(1));
  // Through the level message, the shop and the section intro, until the section's clock runs.
  for (int i = 0; i < 200; ++i) {
    const FrmGam* gam = game.find<FrmGam>();
    if (gam && gam->tmrTim->enabled()) break;
    const std::string screen = game.app.activeScreen() ? game.app.activeScreen()->name() : "";
    if (screen == "frmShp") game.press(ui::keys::kEnter);
    if (screen == "frmSec") game.press(ui::keys::kSpace);
    game.advance(200);
  }
  if (!game.find<FrmGam>() || !game.find<FrmGam>()->tmrTim->enabled()) {
    state.SkipWithError(
        ("the section did not start: " +
         std::string(game.app.activeScreen() ? game.app.activeScreen()->name() : "none"))
            .c_str());
    return;
  }
  if (recording)
    game.app.inputLog().start(game.app.now());
  else
    game.app.inputLog().stop();
  int step = 0;
  for (auto _ : state) {
    if (++step % 5 == 0) {
      if (step % 10 == 0)
        game.app.keyDown('Q');
      else
        game.app.keyUp('Q');
    }
    game.script.game.energy = 100;
    game.script.play.timeLeft = 1000;
    game.advance(40);
    if (game.app.inputLog().events().size() > 10000) game.app.inputLog().start(game.app.now());
  }
  const FrmGam* gam = game.find<FrmGam>();
  if (!gam || !gam->tmrTim->enabled()) state.SkipWithError("play ended on the way");
}
void BM_PlayStep(benchmark::State& state) { stepPlay(state, false); }
void BM_PlayStepRecorded(benchmark::State& state) { stepPlay(state, true); }
BENCHMARK(BM_PlayStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayStepRecorded)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReadReplay(benchmark::State& state) {
  const Replay r = corpusReplay("all-levels-made.replay");
  for (auto _ : state) {
    const std::string text = formatReplay(r);
    benchmark::DoNotOptimize(parseReplay(text));
    state.counters["bytes"] = static_cast<double>(text.size());
  }
}
BENCHMARK(BM_WriteAndReadReplay)->Unit(benchmark::kMillisecond);

// 36 minutes of play, all nine levels; an hour takes 60/36 of it.
void BM_CheckAllLevelsReplay(benchmark::State& state) {
  const Replay r = corpusReplay("all-levels-made.replay");
  for (auto _ : state) benchmark::DoNotOptimize(replay::playReplay(r).matches(r));
  state.counters["played_ms"] = static_cast<double>(r.endTime);
}
BENCHMARK(BM_CheckAllLevelsReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skarrow
