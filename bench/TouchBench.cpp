// What the fingers' controls cost a frame of play at 1920 x 1080, drawn headless by the software
// renderer (the slowest way the game draws): the busy scene with and without the controls over
// it, a finger on the stick and one on shoot. The difference is the controls' cost; untouched,
// they cost a check of one flag.
#include "BusyScene.h"
#include "platform/WindowLayout.h"

namespace {

using namespace skarrow;
namespace fs = std::filesystem;

constexpr int kWidth = 1920, kHeight = 1080;

struct PlayScene : bench::Scene {
  explicit PlayScene(bool touched) : Scene(kWidth, kHeight) {
    for (const char* name :
         {"TouchStick", "TouchKnob", "TouchShoot", "TouchZap", "TouchPause", "TouchLeave"})
      for (const std::string file : {std::string(name) + ".png", std::string(name) + "Held.png"})
        fs::copy_file(fs::path(SKARROW_SOURCE_DIR) / "assets" / "pictures" / file, pictures / file);
    app.find<bench::BusyScreen>()->pad.play = true;
    const platform::WindowLayout full{platform::WindowMode::Full,
                                      {0, 0, kWidth, kHeight},
                                      {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
    ui::TouchControls& touch = app.touch();
    touch.setView(
        platform::touchViewOf(platform::transformFor(full, kWidth, kHeight), kWidth, kHeight));
    if (!touched) return;
    const ui::PlayControlsLayout l = touch.playLayout();
    touch.fingerDown(1, (l.stick.centre.x + l.stick.radius / 2) / kWidth,
                     l.stick.centre.y / kHeight);
    const ui::Point shoot = l.button(ui::TouchButton::Shoot).centre;
    touch.fingerDown(2, shoot.x / kWidth, shoot.y / kHeight);
  }
  void windowFrame() {
    platform::drawWindow(*renderer, app, kWidth, kHeight);
    SDL_RenderPresent(software.get());
  }
};

void BM_PlayFrame1080(benchmark::State& state) {
  PlayScene scene(false);
  scene.windowFrame();
  for (auto _ : state) scene.windowFrame();
}
BENCHMARK(BM_PlayFrame1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_PlayFrame1080WithTouchControls(benchmark::State& state) {
  PlayScene scene(true);
  scene.windowFrame();
  for (auto _ : state) scene.windowFrame();
}
BENCHMARK(BM_PlayFrame1080WithTouchControls)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The controls alone, over a frame already drawn.
void BM_TouchControlsAlone1080(benchmark::State& state) {
  PlayScene scene(true);
  scene.windowFrame();
  for (auto _ : state) scene.renderer->drawTouchControls(scene.app);
}
BENCHMARK(BM_TouchControlsAlone1080)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
