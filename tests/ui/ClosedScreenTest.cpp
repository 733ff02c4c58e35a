#include <gtest/gtest.h>

#include "Fakes.h"

namespace skarrow::ui {
namespace {

// A screen that counts its ticks and its end, and closes itself on its first tick.
struct Blink : Screen {
  static inline int freed = 0;
  explicit Blink(App& app) : Screen(app, "blink", 100, 100) {}
  ~Blink() override { ++freed; }
  void load() override {
    tick = &addTimer("tmrTick", 100, true);
    tick->onTick = [this] {
      ++ticks;
      app().close(*this);
    };
    note = &addLabel("lblNote", {0, 0, 50, 20}, {}, "still here");
  }
  Timer* tick = nullptr;
  Label* note = nullptr;
  int ticks = 0;
};

class ClosedScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Blink::freed = 0; }
  Blink& open() {
    Blink& b = h.app.screen<Blink>([&] { return new Blink(h.app); });
    h.app.show(b);
    return b;
  }
  testing::Harness h;
};

// A handler that still holds a closed screen's timer (a timer after its screen) cannot bring it
// back: it stays stopped and never fires.
TEST_F(ClosedScreenTest, ATimerOfAClosedScreenNeverStartsAgain) {
  h.app.keepClosedScreens(4);
  Blink& b = open();
  h.advance(100);
  ASSERT_EQ(b.ticks, 1);
  EXPECT_TRUE(b.closed());
  EXPECT_EQ(h.app.find<Blink>(), nullptr);
  h.app.dispatch([&] { b.tick->start(); });
  EXPECT_FALSE(b.tick->enabled());
  EXPECT_FALSE(h.app.nextDue().has_value());
  h.advance(1000);
  EXPECT_EQ(b.ticks, 1);
  EXPECT_EQ(b.note->text(), "still here");  // kept: what it held can still be read
}

// Closed screens are freed after their event, or kept up to the number asked for, the oldest
// going first; opening the screen again makes a new one, and the App frees the kept ones.
TEST_F(ClosedScreenTest, ClosedScreensAreFreedOrKeptUpToTheCountAsked) {
  struct Case {
    size_t keep;
    int freedAfterThree;
  };
  for (const Case c : {Case{0, 3}, Case{2, 1}, Case{5, 0}}) {
    testing::Harness fresh;
    Blink::freed = 0;
    fresh.app.keepClosedScreens(c.keep);
    Blink* last = nullptr;
    for (int i = 0; i < 3; ++i) {
      Blink& b = fresh.app.screen<Blink>([&] { return new Blink(fresh.app); });
      if (c.keep > 0) EXPECT_NE(&b, last) << "a kept screen is never handed out again";
      last = &b;
      fresh.app.show(b);
      fresh.advance(100);
      EXPECT_EQ(fresh.app.find<Blink>(), nullptr);
    }
    EXPECT_EQ(Blink::freed, c.freedAfterThree) << "keeping " << c.keep;
  }
  EXPECT_EQ(Blink::freed, 3) << "every kept screen goes with its App";
}

}  // namespace
}  // namespace skarrow::ui
