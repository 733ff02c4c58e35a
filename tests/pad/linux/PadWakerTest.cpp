// The pad waker on FIFOs standing in for the pads' device files: it wakes the loop on input,
// also input that comes with a change of the files watched, not on a pad repeating its report,
// and never watches a file again by its path once it hung up.
#include "platform/linux/PadWaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace skarrow::platform {
namespace {

class PadWakerTest : public ::testing::Test {
 protected:
  PadWakerTest() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    char pattern[] = "/tmp/skarrow-padwaker-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~PadWakerTest() override {
    for (int fd : writers)
      if (fd >= 0) close(fd);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // A FIFO standing in for a device file, and its writing end (the pad).
  std::string device(const std::string& name) {
    const std::string path = (folder / name).string();
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  int plugIn(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);  // never blocks, whoever reads
    writers.push_back(fd);
    return fd;
  }
  static void report(int fd, const std::string& bytes) {
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // True when the waker's event arrives within `ms`; the events that came with it are taken.
  static bool woken(const PadWaker& waker, int ms = 2000) {
    bool any = false;
    SDL_Event event;
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(ms);
    while (!any && !SDL_TICKS_PASSED(SDL_GetTicks(), end))
      any = SDL_WaitEventTimeout(&event, 10) != 0 && event.type == waker.eventType();
    SDL_Delay(50);
    while (SDL_PollEvent(&event) != 0) {
    }
    return any;
  }
  static void settle() { SDL_Delay(100); }  // the thread opens what it was told to watch

  std::filesystem::path folder;
  std::vector<int> writers;
};

TEST_F(PadWakerTest, InputWakesTheLoopButARepeatedReportDoesNot) {
  PadWaker waker;
  ASSERT_NE(waker.eventType(), 0u);
  const std::string path = device("event0");
  const int pad = plugIn(path);
  waker.watch({path});
  settle();
  EXPECT_FALSE(woken(waker, 200)) << "nothing yet";
  report(pad, "state 1");
  EXPECT_TRUE(woken(waker));
  report(pad, "state 1");
  EXPECT_FALSE(woken(waker, 300)) << "the same report again: nothing changed";
  report(pad, "state 2");
  EXPECT_TRUE(woken(waker));
}

TEST_F(PadWakerTest, InputArrivingWithANewListOfFilesStillWakes) {
  PadWaker waker;
  const std::string first = device("event0"), second = device("event1");
  const int pad = plugIn(first);
  plugIn(second);
  waker.watch({first});
  settle();
  for (int i = 0; i < 20; ++i) {
    report(pad, "press " + std::to_string(i));
    waker.watch({first, second});  // the pipe and the device ready together
    EXPECT_TRUE(woken(waker)) << "press " << i;
  }
}

// A press on a pad that the new list leaves out (its file gone from SDL's list as the press
// came): the file is read before it is let go, so the press still wakes the loop. A FIFO keeps
// what was written when it is closed and opened again, as a pad's device file does not; a file
// dropped from the list is never opened again, so here the press is either read or lost.
TEST_F(PadWakerTest, APressOnAFileLeftOutOfTheNewListStillWakes) {
  PadWaker waker;
  for (int i = 0; i < 20; ++i) {
    const std::string old = device("old" + std::to_string(i)),
                      next = device("new" + std::to_string(i));
    const int pad = plugIn(old);
    plugIn(next);
    waker.watch({old});
    settle();
    report(pad, "press");
    waker.watch({next});  // the pipe and the device ready together
    EXPECT_TRUE(woken(waker)) << "press " << i;
  }
}

TEST_F(PadWakerTest, AFileThatHungUpIsNotWatchedAgainByItsPath) {
  PadWaker waker;
  const std::string path = device("event0");
  int pad = open(path.c_str(), O_RDWR | O_NONBLOCK);
  waker.watch({path});
  settle();
  report(pad, "x");
  ASSERT_TRUE(woken(waker));
  // Unplugged: a FIFO whose last writer leaves hangs up its readers. The hang-up wakes the loop,
  // which finds the pad gone.
  close(pad);
  EXPECT_TRUE(woken(waker));
  // Another device comes under the same path; until the loop says so it is not watched.
  std::filesystem::remove(path);
  device("event0");
  const int other = plugIn(path);
  settle();
  report(other, "someone else");
  EXPECT_FALSE(woken(waker, 300));
  waker.watch({path});
  settle();
  report(other, "now ours");
  EXPECT_TRUE(woken(waker));
}

}  // namespace
}  // namespace skarrow::platform
