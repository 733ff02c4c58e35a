// Play measured: laying out a section, one busy tick of the game clock, and a full playfield
// frame drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "game/FrmGam.h"
#include "game/GameStart.h"
#include "game/PlayRules.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "support/TestGame.h"

namespace {

using namespace skarrow;
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(SKARROW_SOURCE_DIR) / "assets";

struct Playfield {
  explicit Playfield(ui::TextMetrics& metrics) : game(metrics) {
    fillLevelTables(game.script.levelTables);
    game.script.currencySymbols = {"$", "€", "£", "¥"};
    newGame(game.script);
    game.app.dispatch([this] {
      gam = &game.script.screen<FrmGam>();
      game.app.show(*gam);
    });
  }
  void setup(int level, int sectionBefore, float firstDraw) {
    game.app.dispatch([&] {
      clearPlayfield(*gam);
      game.script.game.level = static_cast<int16_t>(level);
      game.script.game.section = static_cast<int16_t>(sectionBefore);
      game.script.play.bonusSection = false;
      game.script.random.script({firstDraw});
      setupSection(*gam);
    });
  }
  testing::TestGame game;
  FrmGam* gam = nullptr;
};

void BM_SetupSectionLevel9Section9(benchmark::State& state) {
  ui::testing::FixedMetrics metrics;
  Playfield field(metrics);
  for (auto _ : state) field.setup(9, 8, 0.5f);
}
BENCHMARK(BM_SetupSectionLevel9Section9)->Unit(benchmark::kMicrosecond);

void BM_SetupBonusSection(benchmark::State& state) {
  ui::testing::FixedMetrics metrics;
  Playfield field(metrics);
  for (auto _ : state) field.setup(9, 3, 0.995f);
}
BENCHMARK(BM_SetupBonusSection)->Unit(benchmark::kMicrosecond);

// Everything moves: 50 Vorlaks that all see the figure, 284 objects, 100 loose insects, and the
// figure walking with the view kept centred.
void makeBusy(Playfield& field) {
  field.setup(9, 8, 0.5f);
  Script& s = field.game.script;
  FrmGam& gam = *field.gam;
  s.settings.scrolling = 4;
  s.play.vorlakCount = kVorlakSlots;
  s.play.objectCount = kObjectSlots;
  for (int i = 0; i < kVorlakSlots; ++i) {
    gam.Vorlak[i]->visible = true;
    gam.Vorlak[i]->left = 100.0f + 17 * i;
    gam.Vorlak[i]->top = 600;
    s.play.vorlakSight[i] = s.play.vorlakMaxSight[i] = 32767;
    s.play.vorlakStrength[i] = s.play.vorlakMaxStrength[i] = 100;
    s.play.vorlakMaxStep[i] = 8;
  }
  for (int i = 0; i < kObjectSlots; ++i) {
    gam.Object[i]->visible = true;
    gam.Object[i]->left = 3.5f * i;
    gam.Object[i]->top = 40;  // above the figure's way: none is collected
  }
  for (ui::Line* insect : gam.Insect) insect->visible = true;
  s.play.arrowRight = true;
  s.play.timeLeft = 100000;
}

void BM_BusyTick(benchmark::State& state) {
  ui::testing::FixedMetrics metrics;
  Playfield field(metrics);
  makeBusy(field);
  for (auto _ : state) {
    field.game.script.game.energy = 100;
    gameTick(*field.gam);
  }
}
BENCHMARK(BM_BusyTick)->Unit(benchmark::kMicrosecond);

// Draws the playfield in software, `prepare` having laid out what shows: at the desktop's own
// size, or scaled to a display `displayHeight` pixels high; at a tick's moment, or `betweenMs`
// after the last tick with what moves on its way.
void drawPlayfield(benchmark::State& state, void (*prepare)(Playfield&), int displayHeight = 768,
                   std::optional<double> betweenMs = std::nullopt) {
  platform::SdlFonts fonts(kAssets / "fonts");
  Playfield field(fonts);
  prepare(field);
  const float scale = displayHeight / 768.0f;
  platform::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(1024 * scale), displayHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  platform::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  SDL_RenderSetScale(software.get(), scale, scale);
  platform::SdlRenderer renderer(software.get(), fonts, kAssets / "pictures");
  std::optional<double> at;
  if (betweenMs) at = static_cast<double>(field.game.app.now()) + *betweenMs;
  auto frame = [&] {
    SDL_SetRenderDrawColor(software.get(), 0, 0, 0, 255);
    SDL_RenderClear(software.get());
    renderer.draw(field.game.app, {0, 0}, at);
    SDL_RenderPresent(software.get());
  };
  frame();
  for (auto _ : state) frame();
}

// A bonus section's 284 objects, the frames, the figure and the status panel.
void BM_PlayfieldFrame(benchmark::State& state) {
  drawPlayfield(state, [](Playfield& field) { field.setup(1, 3, 0.995f); });
}
BENCHMARK(BM_PlayfieldFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The moment of a zap over a bonus section: the white field, and the gentle look's tint, which
// blends the whole field over what lies below.
void drawZapFrame(benchmark::State& state, std::uint8_t flashOpacity) {
  drawPlayfield(state, flashOpacity == 255
                           ? +[](Playfield& field) {
                               field.setup(1, 3, 0.995f);
                               field.game.app.dispatch([&] { zap(*field.gam); });
                             }
                           : +[](Playfield& field) {
                               field.setup(1, 3, 0.995f);
                               field.gam->Flash->fillOpacity = 96;  // as the gentle look has it
                               field.game.app.dispatch([&] { zap(*field.gam); });
                             });
}
void BM_ZapFrame(benchmark::State& state) { drawZapFrame(state, 255); }
BENCHMARK(BM_ZapFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_GentleZapFrame(benchmark::State& state) { drawZapFrame(state, 96); }
BENCHMARK(BM_GentleZapFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The busy tick's scene after a few ticks: 50 Vorlaks, 284 objects and 100 insects on the field.
void BM_BusyPlayfieldFrame(benchmark::State& state) {
  drawPlayfield(state, [](Playfield& field) {
    makeBusy(field);
    for (int i = 0; i < 25; ++i) {
      field.game.script.game.energy = 100;
      gameTick(*field.gam);
    }
  });
}
BENCHMARK(BM_BusyPlayfieldFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The busy scene walking, with the game clock's ticks run by its timer, drawn 20 ms after a tick:
// everything that moved on its way. At the desktop's size and scaled to a 1920 x 1080 display.
void walkBusy(Playfield& field) {
  makeBusy(field);
  field.gam->tmrTim->start();
  for (int i = 0; i < 25; ++i) {
    field.game.script.game.energy = 100;
    field.game.advance(40);
  }
}
void BM_PlayfieldFrameBetweenTicks(benchmark::State& state) {
  drawPlayfield(state, walkBusy, 768, 20.0);
}
BENCHMARK(BM_PlayfieldFrameBetweenTicks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
void BM_PlayfieldFrameBetweenTicks1080(benchmark::State& state) {
  drawPlayfield(state, walkBusy, 1080, 20.0);
}
BENCHMARK(BM_PlayfieldFrameBetweenTicks1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The same scene at the tick's moment, for comparison.
void BM_PlayfieldFrameAtTick1080(benchmark::State& state) { drawPlayfield(state, walkBusy, 1080); }
BENCHMARK(BM_PlayfieldFrameAtTick1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
