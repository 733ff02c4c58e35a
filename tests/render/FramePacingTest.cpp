#include <gtest/gtest.h>

#include "platform/FramePacing.h"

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
      {"nearly three times: every third", 0.7 * kPeriod, 13, 3 * kPeriod},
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
  // A display that waits for its refresh itself: the next frame as soon as the last is shown.
  FramePacer waiting(MotionMode::Smooth, 60, /*displayWaits*/ true);
  waiting.drawn(0, 1, 3);
  EXPECT_EQ(waiting.nextFrameMs(3), 3);
}

}  // namespace
}  // namespace skarrow::platform
