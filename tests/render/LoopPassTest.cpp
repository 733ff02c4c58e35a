// The event loop's decisions, one pass at a time on a scripted clock: which timers run before a
// frame, which instant the frame stands for, how long the loop sleeps.
#include "platform/sdlfree/LoopPass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/Fakes.h"
#include "ui/Items.h"
#include "ui/Motion.h"

namespace skarrow::platform {
namespace {

constexpr double kPeriod = 1000.0 / 60;

struct Field : ui::Screen {
  explicit Field(ui::App& app) : ui::Screen(app, "field", 640, 480) {}
};

struct Frame {
  std::optional<double> at;  // the instant things on their way were drawn at
  int64_t ticksRun;          // the App's time when it was drawn: every tick up to it had fired
  float dotLeft;             // where the dot was drawn
};

// A dot stepping 10 pixels right at every 40-ms tick, drawn in smooth motion at 60 Hz. The
// dot's path from the first tick on is a straight line: drawn at instant f, it stands at
// (f - 40) / 4, one tick behind the rules, exactly where the rules put it at each tick.
class LoopPassTest : public ::testing::Test {
 protected:
  LoopPassTest() {
    h.app.setDrawsBetweenTicks(true);
    tick = &field.addTimer("clock", 40, true);
    tick->onTick = [this] { dot->left += 10; };
    h.app.dispatch([&] { h.app.show(field); });
  }

  // One pass at the scripted time; the loop then sleeps for what the pass gives, unless a test
  // wakes it elsewhere.
  int pass() {
    return loop.run(
        h.app, {[this] { return now; }, [] { return std::nullopt; },
                [this](std::optional<double> at) {
                  frames.push_back({at, h.app.now(), at ? ui::drawnAt(*dot, *at).left : dot->left});
                  now += frameCost;
                  return frameCost;
                }});
  }
  // Passes as the native loop makes them, each after the sleep the last one asked for.
  void runUntil(double end) {
    while (now < end) {
      const int wait = pass();
      now += std::max(wait, 1);
    }
  }
  static double onTheLine(double at) { return std::max(0.0, (at - 40) / 4); }
  void expectFramesOnTheLine() {
    double last = -1;
    for (const Frame& f : frames) {
      if (!f.at) continue;
      SCOPED_TRACE(::testing::Message() << "frame at " << *f.at);
      EXPECT_GT(*f.at, last) << "frames in order";
      EXPECT_GE(*f.at, static_cast<double>(f.ticksRun)) << "never before a tick already fired";
      EXPECT_NEAR(f.dotLeft, onTheLine(*f.at), 1e-3);
      last = *f.at;
    }
  }

  ui::testing::Harness h;
  Field& field = h.app.screen<Field>([this] { return new Field(h.app); });
  ui::Image* dot = &field.addImage("dot", 0, 100);
  ui::Timer* tick = nullptr;
  LoopPass loop{FramePacer(MotionMode::Smooth, 60)};
  double now = 0;
  double frameCost = 1;
  std::vector<Frame> frames;
};

TEST_F(LoopPassTest, SteadyFramesFollowTheRefreshGridOnTheStraightLine) {
  runUntil(300);
  expectFramesOnTheLine();
  int between = 0;
  for (const Frame& f : frames) between += f.at ? 1 : 0;
  EXPECT_GE(between, 15) << "about one frame a refresh from the first tick on";
}

TEST_F(LoopPassTest, ALateWakeDrawsTheLatestRefreshAfterTheTicksBeforeIt) {
  runUntil(100);
  frames.clear();
  now = 135;  // slept past the tick due at 120 and two refreshes
  pass();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].at);
  EXPECT_NEAR(*frames[0].at, 8 * kPeriod, 1e-9) << "the last refresh before the wake";
  EXPECT_EQ(frames[0].ticksRun, 133) << "the tick at 120 ran first";
  EXPECT_EQ(h.app.now(), 136) << "what came due while drawing ran right after";
  runUntil(300);
  expectFramesOnTheLine();
}

TEST_F(LoopPassTest, ALongFrameLetsTheTicksRunAndTheNextFrameComesAfterIt) {
  runUntil(90);
  frameCost = 45;  // one frame takes longer than a tick
  pass();
  frameCost = 1;
  EXPECT_GE(h.app.now(), static_cast<int64_t>(now) - 1) << "the tick due meanwhile fired";
  runUntil(300);
  expectFramesOnTheLine();
}

TEST_F(LoopPassTest, ATickDueExactlyAtARefreshFiresBeforeThatRefreshsFrame) {
  runUntil(170);
  ASSERT_LT(now, 200);
  frames.clear();
  now = 200;  // 12 refreshes at 60 Hz, and the fifth tick
  pass();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].at);
  EXPECT_EQ(*frames[0].at, 200);
  EXPECT_EQ(frames[0].ticksRun, 200);
  EXPECT_EQ(dot->left, 50);
  EXPECT_EQ(frames[0].dotLeft, 40) << "where the tick before put it: the rules' own frame";
}

TEST_F(LoopPassTest, APauseInTheMiddleOfASlideDrawsEverythingWhereItStandsAndSleeps) {
  runUntil(100);  // the dot on its way from 40 to 50
  h.app.dispatch([&] { tick->stop(); });
  frames.clear();
  const int wait = pass();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_FALSE(frames[0].at) << "a still frame";
  EXPECT_EQ(frames[0].dotLeft, 20);
  EXPECT_EQ(wait, -1) << "nothing due: the loop sleeps until input";
  EXPECT_EQ(pass(), -1);
  EXPECT_EQ(frames.size(), 1u) << "nothing changed: no frame";
}

TEST_F(LoopPassTest, ClassicMotionDrawsOnlyWhatChangedAtTheTicks) {
  h.app.setDrawsBetweenTicks(false);
  loop = LoopPass(FramePacer(MotionMode::Classic, 60));
  runUntil(201);
  for (const Frame& f : frames) EXPECT_FALSE(f.at);
  EXPECT_LE(frames.size(), 6u) << "a frame at the start and one a tick";
  EXPECT_EQ(frames.back().dotLeft, 50);
}

// A replay watched at x16: the loop's frames come on the clock, the watched game's time runs
// sixteen times as fast, and a frame's instant is never taken for the clock from the game's time.
// A second of the clock is sixteen seconds of the game (to a frame's worth).
TEST_F(LoopPassTest, AtSixteenTimesASecondOfTheClockIsSixteenSecondsOfTheWatchedGame) {
  runUntil(100);
  const int64_t start = h.app.now();
  h.app.startWatching(
      {[this](int64_t to) { h.app.advanceTimersTo(to); }, [](ui::InputKind, int) {}});
  h.app.setPace(16);
  runUntil(1100);
  EXPECT_NEAR(static_cast<double>(h.app.now() - start), 16000.0, 16 * 2 * kPeriod);
}

}  // namespace
}  // namespace skarrow::platform
