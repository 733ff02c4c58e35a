// What F12 costs. The game's thread draws the desktop 1:1 into a texture and reads it back; the
// writer's thread encodes the PNG and writes it. Full screen on a 1920 x 1080 display shows the
// desktop at 1.40625 times, so the screenshot's texts and large pictures are not those of the
// window's frame.
#include <SDL_image.h>

#include "BusyScene.h"
#include "platform/PictureCache.h"
#include "platform/Screenshot.h"

namespace {

using namespace skarrow;
using skarrow::bench::Scene;

constexpr float kFullHd = 1080.0f / 768.0f;

// The game's part of a shot, the screen's pictures and texts at 1:1 already made by an earlier
// shot.
void BM_ScreenshotCapture(benchmark::State& state) {
  Scene scene(1440, 1080, kFullHd);
  scene.frame();
  platform::captureDesktop(*scene.renderer, scene.app);
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::captureDesktop(*scene.renderer, scene.app));
}
BENCHMARK(BM_ScreenshotCapture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The game's part of the first shot of a screen: its large pictures and texts at 1:1 made afresh.
void BM_ScreenshotCaptureFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Scene scene(1440, 1080, kFullHd);
      scene.frame();
      state.ResumeTiming();
      benchmark::DoNotOptimize(platform::captureDesktop(*scene.renderer, scene.app));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScreenshotCaptureFirst)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The writer's part: the PNG of the real main menu (the desktop's own screenshot).
void BM_ScreenshotEncodeMenu(benchmark::State& state) {
  platform::SurfacePtr menu =
      platform::loadPng(std::filesystem::path(SKARROW_SOURCE_DIR) / "assets" / "desktop" /
                        "screenshots" / "main-menu.png");
  if (!menu) {
    state.SkipWithError("the menu's screenshot is missing");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) bytes = platform::encodePng(menu.get()).value_or("").size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScreenshotEncodeMenu)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
