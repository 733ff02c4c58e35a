#include <gtest/gtest.h>

#include "Fakes.h"

namespace skarrow::ui {
namespace {

struct Plain : Screen {
  explicit Plain(App& app) : Screen(app, "plain", 256, 192) {}
};

class TimerTest : public ::testing::Test {
 protected:
  testing::Harness h;
  Plain& screen = h.app.screen<Plain>([&] { return new Plain(h.app); });
  std::vector<std::string> fired;
  Timer& add(const std::string& name, int interval, bool enabled = true) {
    Timer& t = screen.addTimer(name, interval, enabled);
    // The name is captured by value because the handler runs long after this call has returned.
    t.onTick = [this, name] { fired.push_back(name + "@" + std::to_string(h.app.now())); };
    return t;
  }
};

TEST_F(TimerTest, TicksAtExactMultiplesWhateverTheStepSize) {
  add("game", 40);
  h.advance(1000);  // one big step still delivers every tick at its own time
  ASSERT_EQ(fired.size(), 25u);
  EXPECT_EQ(fired.front(), "game@40");
  EXPECT_EQ(fired.back(), "game@1000");
  fired.clear();
  for (int i = 0; i < 100; ++i) h.advance(7);  // many small uneven steps: no drift
  EXPECT_EQ(fired.size(), 17u);                // 700 ms more: ticks at 1040 .. 1680
  EXPECT_EQ(fired.back(), "game@1680");
}

TEST_F(TimerTest, SettingTheIntervalOfARunningTimerRestartsItsCount) {
  Timer& t = add("blink", 1000);
  h.advance(600);
  t.setInterval(1000);  // restart: next tick 1000 ms from now, not 400
  // This reaches 1500, past the 1000 at which the old count would have fired but short of 600 +
  // 1000.
  h.advance(900);
  EXPECT_TRUE(fired.empty());
  h.advance(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"blink@1600"}));
}

// Re-timing keeps the count: the next tick is the new interval after the last one.
TEST_F(TimerTest, RetimingKeepsTheCountFromTheLastTick) {
  struct Case {
    const char* what;
    int firstInterval;
    int retimeAt;
    int newInterval;
    std::vector<std::string> fired;  // by 400 ms
  };
  const Case cases[] = {
      {"longer: from the start", 100, 60, 150, {"walk@150", "walk@300"}},
      {"longer: from the last tick", 100, 160, 150, {"walk@100", "walk@250", "walk@400"}},
      {"shorter, its moment passed: at once",
       100,
       160,
       50,
       {"walk@100", "walk@160", "walk@210", "walk@260", "walk@310", "walk@360"}},
      {"from 0 the count starts now", 0, 30, 100, {"walk@130", "walk@230", "walk@330"}},
      {"to 0 it stops", 100, 160, 0, {"walk@100"}},
  };
  for (const Case& c : cases) {
    fired.clear();
    h.advance(1000 - h.app.now() % 1000);  // a fresh second for each case
    const int64_t base = h.app.now();
    Timer& t = add("walk", c.firstInterval);
    t.onTick = [this, base] { fired.push_back("walk@" + std::to_string(h.app.now() - base)); };
    h.advance(c.retimeAt);
    t.retime(c.newInterval);
    h.advance(400 - c.retimeAt);
    t.stop();
    EXPECT_EQ(fired, c.fired) << c.what;
  }
}

TEST_F(TimerTest, StartingARunningTimerDoesNotRestartIt) {
  Timer& t = add("clear", 5000);
  h.advance(3000);
  t.start();
  h.advance(2000);
  // A restart at 3000 would have moved the tick to 8000, beyond the 5000 reached here.
  EXPECT_EQ(fired, (std::vector<std::string>{"clear@5000"}));
}

TEST_F(TimerTest, TimersDueTogetherFireInTheOrderTheyWereStarted) {
  add("b", 100);
  add("a", 50);
  add("c", 100, false).start();
  h.advance(100);
  // At 100 all three are due. The tick of "a" at 50 does not cost it its place between "b" and
  // "c".
  EXPECT_EQ(fired, (std::vector<std::string>{"a@50", "b@100", "a@100", "c@100"}));
}

TEST_F(TimerTest, AHandlerMayStopOrReIntervalItsOwnTimer) {
  Timer& seq = screen.addTimer("seq", 1, true);
  std::vector<int64_t> at;
  seq.onTick = [&] {
    at.push_back(h.app.now());
    // Changing the interval inside the handler counts from the current tick: 1 + 2000 gives 2001,
    // then 4001. The stop in the third call keeps 6001 from firing, though the advance runs to
    // 10000.
    if (at.size() == 1) seq.setInterval(2000);
    if (at.size() == 3) seq.stop();
  };
  h.advance(10000);
  EXPECT_EQ(at, (std::vector<int64_t>{1, 2001, 4001}));
}

TEST_F(TimerTest, IntervalZeroNeverFiresAndClosingAScreenStopsItsTimers) {
  add("idle", 0);
  add("tick", 100);
  h.advance(250);
  EXPECT_EQ(fired.size(), 2u);
  h.app.close(screen);
  h.advance(1000);
  EXPECT_EQ(fired.size(), 2u);
  // With "tick" gone along with its screen, nothing is due: an interval of zero gives "idle" no
  // due time.
  EXPECT_FALSE(h.app.nextDue().has_value());
}

TEST_F(TimerTest, ALongStallSkipsMissedTicksInsteadOfFiringThemAll) {
  h.app.setMaxCatchUp(1000);
  add("game", 40);
  h.advance(60000);
  // Without the limit there would be 60000 / 40 = 1500 ticks; one second of catching up holds
  // about 25. The last must still land on 60000, so the timer is level with the clock afterwards.
  EXPECT_LT(fired.size(), 40u);
  EXPECT_EQ(fired.back(), "game@60000");
}

}  // namespace
}  // namespace skarrow::ui
