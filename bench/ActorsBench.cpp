// The figure's, the view's, the Vorlaks' and the insects' share of a tick with everything on the
// field moving: the figure walking north-east at scrolling 5, 50 Vorlaks that all see it, 284
// objects and 100 loose insects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "script/Script.h"
#include "sound/AudioOutput.h"

namespace {

using namespace skarrow;

// open() reports failure and the other calls do nothing, so a run needs no sound device.
struct Silent : AudioOutput {
  bool open() override { return false; }
  void play(Channel, const std::string&) override {}
  void setVolume(Channel, int) override {}
  void close() override {}
};
struct EvenMetrics : ui::TextMetrics {
  ui::TextSize measure(std::string_view utf8, const ui::FontSpec& font) override {
    // The width is counted in bytes, not characters: ten bytes at 16 pixels measure 80 x 16.
    return {static_cast<int>(utf8.size()) * font.pixelSize() / 2, font.pixelSize()};
  }
};
struct NoDialogs : ui::SystemDialogs {
  void messageBox(const std::string&, const std::string&) override {}
};

// The constructor sets the field up once. Each call of steps() continues from where the last one
// left the actors, so the positions drift over a run.
struct BusyField {
  BusyField() {
    script.settings.soundAvailable = false;
    // At 4, recentreView's box shrinks to the single point 496, 304, so each step off it shifts
    // the whole scene.
    script.settings.scrolling = 4;
    // In section 10 the fence could stop the figure; here it walks on freely.
    script.game.section = 1;
    FrmGam& gam = script.screen<FrmGam>();
    app.show(gam);
    PlayState& play = script.play;
    for (int i = 0; i < kVorlakSlots; ++i) {
      // Fifty steps of 0.1256 radians make 6.28, about one full turn, so the Vorlaks stand evenly
      // on a circle of radius 400 round the figure's home.
      const float angle = static_cast<float>(i) * 0.1256f;
      ui::Image& vorlak = *gam.Vorlak[i];
      vorlak.visible = true;
      vorlak.left = kHomeLeft + 400 * std::cos(angle);
      vorlak.top = kHomeTop + 400 * std::sin(angle);
      play.vorlakMaxStep[i] = 4;
      play.vorlakSight[i] = 32767;
      play.vorlakMaxStrength[i] = play.vorlakStrength[i] = 10;
    }
    play.vorlakCount = kVorlakSlots;
    for (int i = 0; i < kObjectSlots; ++i) {
      gam.Object[i]->visible = true;
      gam.Object[i]->left = static_cast<float>((i * 37) % 1000);
      gam.Object[i]->top = static_cast<float>((i * 53) % 640);
    }
    for (int i = 0; i < kInsectSlots; ++i) {
      ui::Line& insect = *gam.Insect[i];
      insect.visible = true;
      insect.x1 = static_cast<float>((i * 97) % 1000);
      insect.y1 = static_cast<float>((i * 61) % 640);
    }
    play.arrowUp = play.arrowRight = true;
    field = &gam;
  }

  void steps() {
    script.game.energy = 100;  // keeps the figure at full speed and the game going
    movePlayer(*field);
    recentreView(*field);
    moveVorlaks(*field);
    moveInsects(*field);
  }

  // Members are built in this order: app takes the three above it and script takes app and audio,
  // so neither may move up.
  ui::VirtualClock clock;
  EvenMetrics metrics;
  NoDialogs dialogs;
  Silent audio;
  ui::App app{clock, metrics, dialogs};
  Script script{app, audio, DataFolders{"/nonexistent/Data", "/nonexistent/Data/Sound", false, {}}};
  FrmGam* field = nullptr;
};

void BM_ActorsOfOneTick(benchmark::State& state) {
  // Built outside the loop, so the set-up is not timed.
  BusyField busy;
  for (auto _ : state) {
    busy.steps();
    benchmark::DoNotOptimize(busy.script.game.energy);
  }
}
BENCHMARK(BM_ActorsOfOneTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
