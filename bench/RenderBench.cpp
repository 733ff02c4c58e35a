// A full 1024 x 768 frame drawn headless by the software renderer, as in the busiest screens:
// a background picture, 300 sprites of 16 x 16 and 32 x 32, and 60 labels with shadow twins.
#include "BusyScene.h"

namespace {

using namespace skarrow;
using skarrow::bench::BusyScreen;
using skarrow::bench::Scene;

// Every text already drawn once: the usual frame of a screen at rest.
void BM_FullFrame(benchmark::State& state) {
  Scene scene;
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One label (and its twin) gets a new text every frame, like a running score.
void BM_FullFrameNewText(benchmark::State& state) {
  Scene scene;
  int n = 0;
  for (auto _ : state) {
    scene.app.dispatch([&] { scene.app.find<BusyScreen>()->score->setText(std::to_string(++n)); });
    scene.frame();
  }
}
BENCHMARK(BM_FullFrameNewText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
