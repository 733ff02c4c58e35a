// Measures the rhythm of a 40-ms timer in the real event loop: the screen redraws a label at
// every tick as play does, and after the given seconds (default 60) the tool reports how many
// ticks fired against how many were due, and how late they came.
// Usage: skarrow_tick_rhythm [seconds]   (run from the build folder, which holds fonts/)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "ui/App.h"
#include "ui/Screen.h"

namespace {

using namespace skarrow;

class Metronome : public ui::Screen {
 public:
  Metronome(ui::App& app, const ui::Clock& clock, int seconds)
      : Screen(app, "frmTck", 256, 192), clock_(clock), seconds_(seconds) {}
  void load() override {
    label_ = &addLabel("lblTck", {16, 80, 224, 20},
                       {{ui::FontFace::Body, 12, true}, ui::colors::kGreen});
    ui::Timer& tick = addTimer("tmrTim", 40, true);
    start_ = app().now();
    realStart_ = clock_.nowMs();
    tick.onTick = [this] { onTick(); };
  }

 private:
  void onTick() {
    ++ticks_;
    int64_t late = clock_.nowMs() - app().now();  // real time against the tick's due time
    worstLate_ = std::max(worstLate_, late);
    totalLate_ += late;
    label_->setText(std::to_string(ticks_));
    if (app().now() - start_ < seconds_ * 1000LL) return;
    int64_t realMs = clock_.nowMs() - realStart_;
    long due = static_cast<long>(realMs / 40);
    std::printf(
        "{\"seconds\":%.1f,\"ticks\":%ld,\"due\":%ld,\"drift_ticks\":%ld,"
        "\"mean_late_ms\":%.2f,\"worst_late_ms\":%lld}\n",
        realMs / 1000.0, ticks_, due, due - ticks_, static_cast<double>(totalLate_) / ticks_,
        static_cast<long long>(worstLate_));
    app().close(*this);
  }

  const ui::Clock& clock_;
  int seconds_;
  ui::Label* label_ = nullptr;
  int64_t start_ = 0, realStart_ = 0;
  long ticks_ = 0;
  int64_t worstLate_ = 0, totalLate_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  platform::SdlPlatform sdl(platform::programFolder());
  if (!sdl.ok()) {
    std::fprintf(stderr, "cannot start: %s\n", sdl.error().c_str());
    return 1;
  }
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);  // as the game runs
  app.dispatch([&] {
    app.show(app.screen<Metronome>([&] { return new Metronome(app, sdl.clock(), seconds); }));
  });
  sdl.run(app);
  return 0;
}
