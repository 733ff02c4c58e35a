// The browser's loop: one pass per animation frame at the display's own rate, which nobody
// tells the game. On a scripted clock at 60, 120, 144 and 240 Hz (each pass a little early or
// late, as a browser's callbacks are), the frames drawn while something moves come at even
// gaps: every refresh, or a steady whole number of refreshes, never a mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdlfree/LoopPass.h"
#include "platform/sdlfree/RefreshMeter.h"
#include "ui/Fakes.h"
#include "ui/Items.h"

namespace skarrow::platform {
namespace {

struct Field : ui::Screen {
  explicit Field(ui::App& app) : ui::Screen(app, "field", 640, 480) {}
};

struct Rate {
  double hz;
  double frameCostMs;     // what drawing a frame costs the machine
  int refreshesPerFrame;  // the gap expected: a quarter of a refresh may go to drawing
};

void PrintTo(const Rate& rate, std::ostream* out) {
  *out << rate.hz << " Hz, frames costing " << rate.frameCostMs << " ms";
}

class MeasuredPacingTest : public ::testing::TestWithParam<Rate> {};

// The frames' instants, passes at `hz` for two seconds of a dot stepping at every tick.
std::vector<double> framesAt(double hz, double cost) {
  ui::testing::Harness h;
  Field& field = h.app.screen<Field>([&h] { return new Field(h.app); });
  ui::Image& dot = field.addImage("dot", 0, 100);
  ui::Timer& tick = field.addTimer("clock", 40, true);
  tick.onTick = [&dot] { dot.left += 10; };
  h.app.setDrawsBetweenTicks(true);
  h.app.dispatch([&] { h.app.show(field); });

  MeasuredPacing pacing(MotionMode::Smooth);
  LoopPass loop{FramePacer(MotionMode::Smooth, 60)};
  double now = 0;
  std::vector<double> frames;
  const double period = 1000.0 / hz;
  const double jitter[] = {0.0, 0.3, -0.2, 0.5, -0.4, 0.1};
  for (int refresh = 1; refresh * period < 2000; ++refresh) {
    now = refresh * period + jitter[refresh % 6] * period / 8;
    loop.run(h.app,
             {[&now] { return now; }, [&pacing, &now] { return pacing.update(now, std::nullopt); },
              [&](std::optional<double> at) {
                if (at) frames.push_back(*at);
                now += cost;
                return cost;
              }});
  }
  return frames;
}

TEST_P(MeasuredPacingTest, FramesComeAtEvenGapsOfWholeRefreshes) {
  const Rate rate = GetParam();
  const std::vector<double> frames = framesAt(rate.hz, rate.frameCostMs);
  const double period = 1000.0 / rate.hz;
  // Past the first half second: the rate measured and the cost of a frame known.
  std::vector<double> gaps;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i - 1] > 500) gaps.push_back(frames[i] - frames[i - 1]);
  ASSERT_GT(gaps.size(), 20u);
  for (double gap : gaps)
    EXPECT_NEAR(gap / period, rate.refreshesPerFrame, 0.25)
        << "a gap of " << gap << " ms at " << rate.hz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, MeasuredPacingTest,
                         ::testing::Values(Rate{60, 1, 1}, Rate{120, 1, 1}, Rate{144, 1, 1},
                                           Rate{240, 0.5, 1}, Rate{240, 1.6, 2},
                                           Rate{144, 2.2, 2}));

TEST(RefreshMeterTest, TakesTheMedianGapSoAHiddenTabDoesNotMoveIt) {
  RefreshMeter meter;
  double t = 0;
  for (int i = 0; i < 8; ++i) meter.passAt(t += 1000.0 / 144);
  EXPECT_EQ(meter.hz(), 0) << "too few gaps yet";
  meter.passAt(t += 1000.0 / 144);
  meter.passAt(t += 3000);  // the tab was hidden for three seconds
  meter.passAt(t += 1000.0 / 144);
  EXPECT_NEAR(meter.hz(), 144, 0.01);
  meter.restart();
  EXPECT_EQ(meter.hz(), 0);
}

}  // namespace
}  // namespace skarrow::platform
