#include "records/DisplayModeFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "records/AtomicFile.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

TEST(DisplayModeFile, KeepsThePlayersChoiceAndReadsItBack) {
  testing::TemporaryFolder folder;
  const fs::path file = folder / kDisplayModeFileName;
  EXPECT_EQ(readDisplayModeFile(file), DisplayMode::FullScreen)
      << "missing: as the game always was";
  for (DisplayMode mode : {DisplayMode::Window, DisplayMode::FullScreen, DisplayMode::Window}) {
    ASSERT_TRUE(writeDisplayModeFile(file, mode));
    EXPECT_EQ(readDisplayModeFile(file), mode);
  }
  EXPECT_EQ(readWholeFile(file), "Window\r\nSmooth\r\nVersion=1\r\n");
  EXPECT_FALSE(
      writeDisplayModeFile(folder / "no such folder" / kDisplayModeFileName, DisplayMode::Window));
}

TEST(DisplayModeFile, AHandEditedOrForeignFileCountsAsFullScreenUnlessItSaysWindow) {
  testing::TemporaryFolder folder;
  const fs::path file = folder / kDisplayModeFileName;
  struct Case {
    const char* text;
    DisplayMode mode;
  };
  // Blanks and line ends after the word are passed over, but its capital letter counts: "window"
  // gives full screen.
  const Case cases[] = {
      {"Window", DisplayMode::Window},
      {"Window\n", DisplayMode::Window},
      {"Window \r\n\r\n", DisplayMode::Window},
      {"window\r\n", DisplayMode::FullScreen},
      {"FullScreen\r\n", DisplayMode::FullScreen},
      {"", DisplayMode::FullScreen},
      {"\x89PNG\r\n", DisplayMode::FullScreen},
  };
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(readDisplayModeFile(file), c.mode) << c.text;
  }
  // The plain file from the last case has to go before a folder can take its name.
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_EQ(readDisplayModeFile(file), DisplayMode::FullScreen) << "a folder in its place";
}

// The motion line: old files of one line stay smooth, and the display line reads as before.
TEST(DisplayModeFile, ASecondLineClassicAsksForClassicMotion) {
  testing::TemporaryFolder folder;
  const fs::path file = folder / kDisplayModeFileName;
  struct Case {
    const char* text;
    DisplayMode mode;
    MotionMode motion;
  };
  const Case cases[] = {
      {"Window\r\n", DisplayMode::Window, MotionMode::Smooth},
      {"FullScreen\r\nClassic\r\n", DisplayMode::FullScreen, MotionMode::Classic},
      {"Window\nClassic", DisplayMode::Window, MotionMode::Classic},
      {"Window\r\n\r\nClassic \r\n", DisplayMode::Window, MotionMode::Classic},
      {"Window\r\nSmooth\r\n", DisplayMode::Window, MotionMode::Smooth},
      {"Window\r\nclassic\r\n", DisplayMode::Window, MotionMode::Smooth},
      {"Classic\r\n", DisplayMode::FullScreen, MotionMode::Smooth},
      {"\x89PNG\r\n\x1a\n\0\0", DisplayMode::FullScreen, MotionMode::Smooth},
  };
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(readDisplayModeFile(file), c.mode) << c.text;
    EXPECT_EQ(readMotionModeFile(file), c.motion) << c.text;
  }
  ASSERT_TRUE(writeDisplayModeFile(file, DisplayMode::Window, MotionMode::Classic));
  EXPECT_EQ(readWholeFile(file), "Window\r\nClassic\r\nVersion=1\r\n");
  EXPECT_EQ(readMotionModeFile(folder / "missing"), MotionMode::Smooth);
}

}  // namespace
}  // namespace skarrow

namespace skarrow {
namespace {

// Older games read the first two lines only; a newer game's file is read as far as this one knows
// it, and writing it keeps the newer version's number and its lines.
TEST(DisplayModeFile, AFileOfANewerVersionKeepsItsVersionAndItsLines) {
  testing::TemporaryFolder folder;
  const fs::path file = folder / kDisplayModeFileName;
  EXPECT_EQ(displayRecordVersion(file), 1) << "missing";
  std::ofstream(file, std::ios::binary) << "FullScreen\r\nClassic\r\nVersion=4\r\nScale=2\r\n";
  EXPECT_EQ(readDisplayModeFile(file), DisplayMode::FullScreen);
  EXPECT_EQ(readMotionModeFile(file), MotionMode::Classic);
  EXPECT_EQ(displayRecordVersion(file), 4);
  ASSERT_TRUE(writeDisplayModeFile(file, DisplayMode::Window, MotionMode::Smooth));
  EXPECT_EQ(readWholeFile(file), "Window\r\nSmooth\r\nVersion=4\r\nScale=2\r\n");

  // This version's own file, or one with no version line: what follows is no one's, and goes.
  for (const char* text :
       {"Window\r\nSmooth\r\nVersion=1\r\nScale=2\r\n", "Window\r\nSmooth\r\nScale=2\r\n"}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(displayRecordVersion(file), 1) << text;
    ASSERT_TRUE(writeDisplayModeFile(file, DisplayMode::FullScreen, MotionMode::Classic));
    EXPECT_EQ(readWholeFile(file), "FullScreen\r\nClassic\r\nVersion=1\r\n") << text;
  }
}

}  // namespace
}  // namespace skarrow
