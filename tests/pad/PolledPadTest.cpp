// A pad that nothing wakes the loop for (on Windows every pad) is read while the loop sleeps:
// a press ends the sleep; reads that find nothing new let it go on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "pad/PadFixture.h"
#include "platform/linux/WaitForInput.h"

namespace skarrow {
namespace {

using ui::PadButton;

TEST(PolledPadTest, APressEndsTheLoopsSleepThoughNothingWakesIt) {
  testing::PadGame g;
  ASSERT_TRUE(g.started && g.pad.attached());
  g.pads.readEvery(platform::Gamepads::kReadUnwatchedMs);  // as a pad with no waker is read
  EXPECT_EQ(g.pads.waitLimitMs(), platform::Gamepads::kReadUnwatchedMs);
  std::vector<PadButton> seen;
  g.pads.onButton = [&seen](PadButton button) { seen.push_back(button); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }

  // Nothing pressed: the sleep lasts its time, the pads read many times over without a word.
  const Uint64 quietFrom = SDL_GetTicks64();
  EXPECT_FALSE(platform::waitForInput(event, 100, g.pads));
  EXPECT_GE(SDL_GetTicks64() - quietFrom, 100u);
  EXPECT_TRUE(seen.empty());

  // A press from another thread, with no event to wake the loop, ends a long sleep.
  std::thread presser([&g] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    g.pad.set(SDL_CONTROLLER_BUTTON_A, true);
  });
  const Uint64 from = SDL_GetTicks64();
  EXPECT_FALSE(platform::waitForInput(event, 20000, g.pads));
  presser.join();
  EXPECT_LT(SDL_GetTicks64() - from, 10000u) << "the press, not the timeout, ended it";
  EXPECT_EQ(seen, std::vector<PadButton>{PadButton::South});
}

// The waker of a watched pad (or a virtual pad's mover) ends the sleep only when the pads then
// show something new: a pad repeating its state costs no pass of the loop.
TEST(PolledPadTest, AWakeEndsTheSleepOnlyWithSomethingNew) {
  testing::PadGame g;
  ASSERT_TRUE(g.started && g.pad.attached());
  std::vector<PadButton> seen;
  g.pads.onButton = [&seen](PadButton button) { seen.push_back(button); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  g.pads.wake();
  const Uint64 from = SDL_GetTicks64();
  EXPECT_FALSE(platform::waitForInput(event, 150, g.pads));
  EXPECT_GE(SDL_GetTicks64() - from, 150u) << "nothing new: it slept on";

  g.pad.set(SDL_CONTROLLER_BUTTON_B, true);
  g.pads.wake();
  EXPECT_FALSE(platform::waitForInput(event, 20000, g.pads));
  EXPECT_EQ(seen, std::vector<PadButton>{PadButton::East});
}

}  // namespace
}  // namespace skarrow
