// A pad waker that cannot start (SDL has no event type left to give it) watches nothing: the pads
// are then read every few milliseconds, as a pad nothing wakes the loop for, never left unread
// while the loop sleeps.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "pad/PadFixture.h"

namespace skarrow {
namespace {

// How long the loop may sleep with one pad plugged in, SDL's user events used up first or not.
// Run in a child process: the events SDL hands out stay taken until the process ends.
int waitWithAPad(bool eventsUsedUp) {
  testing::TestGame game;
  if (eventsUsedUp)
    while (SDL_RegisterEvents(1) != static_cast<Uint32>(-1)) {
    }
  platform::Gamepads pads(game.app);
  if (!pads.start({})) return -2;
  testing::VirtualPad pad;
  if (!pad.attached()) return -3;
  pads.update();
  return pads.count() == 1 ? pads.waitLimitMs() : -4;
}

TEST(PadWakerFailedTest, PadsAreReadOftenWhenTheWakerCannotStart) {
  EXPECT_EXIT(std::exit(waitWithAPad(false) == platform::Gamepads::kLookForPadsMs ? 0 : 1),
              ::testing::ExitedWithCode(0), "")
      << "with a waker the loop sleeps up to a second";
  EXPECT_EXIT(std::exit(waitWithAPad(true) == platform::Gamepads::kReadUnwatchedMs ? 0 : 1),
              ::testing::ExitedWithCode(0), "")
      << "without one it wakes to read the pad as often as a press must reach the game";
}

}  // namespace
}  // namespace skarrow
