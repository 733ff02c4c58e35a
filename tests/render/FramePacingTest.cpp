#include "platform/sdlfree/FramePacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace skarrow::platform {
namespace {

constexpr double kPeriod = 1000.0 / 60;

TEST(FramePacingTest, ClassicMotionNeverDrawsBetweenTicks) {
  FramePacer classic(MotionMode::Classic, 60);
  EXPECT_FALSE(classic.moving(/*motion until*/ 10'000, /*now*/ 20));
  FramePacer smooth(MotionMode::Smooth, 60);
  EXPECT_TRUE(smooth.moving(10'000, 20));
  EXPECT_FALSE(smooth.moving(10'000, 10'000)) << "nothing on its way any more";
}

TEST(FramePacingTest, FramesFallOnTheRefreshGridAndSkipRefreshesWhenTheyCostTooMuch) {
  struct Case {
    const char* what;
    double costMs, doneMs;
    double next;  // the instant of the next frame after a frame for instant 0
  };
  // A quarter of a refresh (4.17 ms at 60 Hz) may go to drawing.
  const Case cases[] = {
      {"cheap: the next refresh", 1, 2, kPeriod},
      {"nearly its share: still every refresh", 0.24 * kPeriod, 5, kPeriod},
      {"nearly twice its share: every other refresh", 0.45 * kPeriod, 9, 2 * kPeriod},
      {"done late: the first refresh still ahead", 1, 40, 3 * kPeriod},
  };
  for (const Case& c : cases) {
    FramePacer pacer(MotionMode::Smooth, 60);
    pacer.drawn(0, c.costMs, c.doneMs);
    EXPECT_NEAR(pacer.nextFrameMs(c.doneMs), c.next, 1e-9) << c.what;
  }
}

TEST(FramePacingTest, PacesToTheDisplaysRateOrSixtyWhenUnknown) {
  EXPECT_EQ(refreshRateOr60(0), 60);
  EXPECT_EQ(refreshRateOr60(144), 144);
  EXPECT_NEAR(FramePacer(MotionMode::Smooth, 144).periodMs(), 1000.0 / 144, 1e-9);
  // A display that waits for its refresh itself: the next frame as soon as the last is shown,
  // but never sooner than half a refresh after it, where a present returned at once after all.
  FramePacer waiting(MotionMode::Smooth, 60, /*displayWaits*/ true);
  waiting.drawn(0, 1, 16);
  EXPECT_EQ(waiting.nextFrameMs(16), 16) << "the present waited";
  waiting.drawn(16, 1, 17);
  EXPECT_NEAR(waiting.nextFrameMs(17), 16 + kPeriod / 2, 1e-9) << "it did not: no spinning";
}

// At 60 Hz two refreshes a frame still give more frames than ticks (25 a second); a frame
// dearer than that falls back to drawing at the ticks only, until it is cheap again.
TEST(FramePacingTest, NeverFewerFramesThanTicksAndNoFlippingNearABoundary) {
  const double share = kPeriod * FramePacer::kDrawingShare;
  FramePacer pacer(MotionMode::Smooth, 60);
  pacer.drawn(0, 2.2 * share, 1);
  EXPECT_TRUE(pacer.atTicksOnly()) << "a frame every three refreshes would be 20 a second";
  EXPECT_FALSE(pacer.moving(10'000, 2)) << "nothing drawn between ticks";
  for (int i = 0; i < 30; ++i) pacer.drawnStill(0.5 * share);
  EXPECT_FALSE(pacer.atTicksOnly()) << "cheap again: between ticks once more";

  // A cost just past the share of one refresh halves the rate; falling just below it again
  // does not bring it back (it would flip at every wobble), a fifth below does.
  FramePacer near(MotionMode::Smooth, 60);
  double t = 0;
  const auto frames = [&](double cost, int count) {
    for (int i = 0; i < count; ++i) {
      near.drawn(t, cost * share, t + 1);
      t = near.nextFrameMs(t + 1);
    }
    return near.skipped();
  };
  EXPECT_EQ(frames(1.02, 60), 1);
  EXPECT_EQ(frames(0.98, 60), 1);
  EXPECT_EQ(frames(0.7, 60), 0);
}

}  // namespace
}  // namespace skarrow::platform
