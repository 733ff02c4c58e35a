// Measures how play is drawn in the real event loop on the display it is given: a new game's
// first section, the figure walking east at full speed (its energy kept full), then after the
// given seconds (default 60) one JSON line: frames shown per second, ticks fired against ticks
// due, the motion spread, the relative spread (standard deviation over mean) of the figure's
// displacement across the section from one frame shown to the next, the same from one display
// refresh to the next (what the eye gets when frames come late or fewer), and what a frame costs,
// with the renderer's name and whether its presents wait for the display. The figures count from
// the first steady frame, one second into play (the first frames load pictures and fonts): the
// gaps between frames from there, and the game clock's ticks fired between the first and the
// last frame measured against the ticks of 40 ms that fit in that time.
// Usage: skarrow_frame_pacing [seconds] [--classic-motion]   (run from the build folder)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/FrmGam.h"
#include "game/FrmSec.h"
#include "game/GameStart.h"
#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "platform/SdlWindow.h"
#include "platform/sdlfree/GameFiles.h"
#include "script/GameScreen.h"
#include "script/LevelTables.h"
#include "script/Script.h"
#include "ui/KeyCodes.h"
#include "ui/Motion.h"

namespace {

using namespace skarrow;

struct Shown {
  double at;      // when the frame was on the display
  float figureX;  // the figure's left edge from the section's frame, as drawn
};

double relativeSpread(const std::vector<double>& steps) {
  if (steps.empty()) return 0;
  double mean = 0, square = 0;
  for (double s : steps) mean += s;
  mean /= static_cast<double>(steps.size());
  for (double s : steps) square += (s - mean) * (s - mean);
  return mean == 0 ? 0 : std::sqrt(square / static_cast<double>(steps.size())) / mean;
}

// From one frame shown to the next.
double motionSpread(const std::vector<Shown>& frames) {
  std::vector<double> steps;
  for (size_t i = 1; i < frames.size(); ++i)
    steps.push_back(frames[i].figureX - frames[i - 1].figureX);
  return relativeSpread(steps);
}

// From one display refresh to the next, each refresh showing the last frame finished before it:
// what the eye sees when frames come fewer or later than the display's rate.
double refreshSpread(const std::vector<Shown>& frames, double periodMs) {
  if (frames.size() < 2) return 0;
  std::vector<double> steps;
  size_t shown = 0;
  double last = frames.front().figureX;
  for (double t = frames.front().at + periodMs / 2; t < frames.back().at; t += periodMs) {
    while (shown + 1 < frames.size() && frames[shown + 1].at <= t) ++shown;
    steps.push_back(frames[shown].figureX - last);
    last = frames[shown].figureX;
  }
  return relativeSpread(steps);
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 60;
  bool classic = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--classic-motion") == 0)
      classic = true;
    else
      seconds = std::max(1, std::atoi(argv[i]));
  }
  // The build folder's files, or the installed game's (as the browser's page has them).
  const platform::GameFiles files =
      platform::findGameFiles(platform::programFolder(), "../share/skarrow");
  platform::SdlPlatform sdl(files.shared);
  if (!sdl.ok()) {
    std::fprintf(stderr, "cannot start: %s\n", sdl.error().c_str());
    return 1;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "skarrow-pacing-XXXXXX").string();
  DataFolders data{mkdtemp(pattern.data()), files.sounds, true, {}};
  sdl.useRecordsFolder(data.records);  // no display file there: full screen
  sdl.forceMotion(classic ? MotionMode::Classic : MotionMode::Smooth);
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);
  Script script(app, sdl.audio(), data);
  script.settings.soundAvailable = false;
  script.settings.scrolling = 0;  // the figure crosses the screen; the view follows in jumps

  // A new game's first section, started with Space, the figure walking east.
  FrmGam* gam = nullptr;
  app.dispatch([&] {
    fillLevelTables(script.levelTables);
    script.currencySymbols = {"$", "€", "£", "¥"};
    script.random.seed(1);
    newGame(script);
    gam = &openScreen<FrmGam>(script);
    openScreen<FrmSec>(script);
  });
  app.keyUp(ui::keys::kSpace);
  app.keyDown(ui::keys::kRight);

  std::vector<Shown> frames;
  size_t between = 0;                   // frames drawn between ticks
  double cost = 0;                      // processor time of all frames
  constexpr double kSettlingMs = 1000;  // play before the measuring starts
  double playStart = -1, begin = -1;
  int32_t firstTick = 0;
  bool done = false;
  sdl.run(app, {}, [&](const platform::FrameShown& frame) {
    if (done || !gam->tmrTim->enabled()) return;
    script.game.energy = 100;  // full speed throughout: 10 pixels a tick
    if (playStart < 0) playStart = frame.shownMs;
    if (frame.shownMs - playStart < kSettlingMs) return;
    if (begin < 0) {
      begin = frame.shownMs;
      firstTick = script.play.tickCount;
    }
    const auto x = [&](const ui::Item& item) {
      return frame.motionAtMs ? ui::drawnAt(item, *frame.motionAtMs).left : item.left;
    };
    frames.push_back({frame.shownMs, x(*gam->Player) - x(*gam->Background[0])});
    if (frame.motionAtMs) ++between;
    cost += frame.costMs;
    const double elapsed = frame.shownMs - begin;
    if (elapsed < seconds * 1000.0) return;
    done = true;
    const double hz = platform::refreshRateOr60(sdl.window()->refreshHz());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.window()->renderer(), &info);
    std::printf("{\"renderer\":\"%s\",\"presents_wait\":%s,", info.name ? info.name : "?",
                sdl.window()->presentWaitsForDisplay() ? "true" : "false");
    std::printf(
        "\"mode\":\"%s\",\"seconds\":%.1f,\"refresh_hz\":%.0f,\"frames\":%zu,\"frames_between_"
        "ticks\":%zu,"
        "\"fps\":%.1f,\"ticks_fired\":%d,\"ticks_due\":%.1f,\"motion_spread\":%.3f,\"refresh_"
        "spread\":%.3f,\"frame_cpu_ms\":%.2f}\n",
        classic ? "classic" : "smooth", elapsed / 1000.0, hz, frames.size(), between,
        static_cast<double>(frames.size()) * 1000.0 / elapsed, script.play.tickCount - firstTick,
        elapsed / 40, motionSpread(frames), refreshSpread(frames, 1000.0 / hz),
        cost / static_cast<double>(frames.size()));
    std::fflush(stdout);
    app.dispatch([&] {
      const std::vector<ui::Screen*> shown = app.zOrder();
      for (ui::Screen* s : shown) app.close(*s);
    });
  });
  std::error_code ignored;
  std::filesystem::remove_all(data.records, ignored);
  return 0;
}
