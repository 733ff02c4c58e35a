#include "records/ControlsRecord.h"

#include <gtest/gtest.h>

#include "records/AtomicFile.h"
#include "records/DataFolder.h"
#include "support/LargeFile.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"
#include "ui/PlainKeyNames.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;
using A = ui::PlayAction;
using ui::PadButton;

const ui::PlainKeyNames kNames;

TEST(ControlsRecordTest, WritesOneReadableLineEachAndReadsItBack) {
  ui::PlayControls c = ui::PlayControls::defaults();
  c.bindKey(A::Up, keys::letter('W'));
  c.bindKey(A::Shoot, keys::kControl);
  c.bindKey(A::Continue, keys::kKeypad0 + 5);
  c.bindButton(A::Zap, PadButton::North);
  c.swapAB = true;
  const std::string text = formatControlsRecord(c, kNames);
  EXPECT_TRUE(text.starts_with("Version=1\r\nUp key=W\r\nUp button=Up\r\nDown key=Down\r\n"))
      << text;
  EXPECT_NE(text.find("Shoot key=Left Ctrl\r\n"), std::string::npos);
  EXPECT_NE(text.find("Zap button=Y\r\n"), std::string::npos);
  EXPECT_NE(text.find("Continue key=Keypad 5\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("Swap A and B=yes\r\nGentle flashes=no\r\n"));
  EXPECT_EQ(parseControlsRecord(text, kNames), c);
}

// Whatever a file holds, what it does not say well stays as it was by default.
TEST(ControlsRecordTest, DamagedForeignAndPartlyValidFilesGiveTheDefaultsForWhatTheyLack) {
  struct Case {
    const char* what;
    std::string text;
    int upKey, shootKey;
    PadButton shootButton;
    bool swapAB, gentle;
  };
  const int up = keys::kUp, space = keys::kSpace, w = keys::letter('W');
  const PadButton a = PadButton::South;
  const Case cases[] = {
      {"empty", "", up, space, a, false, false},
      {"damaged bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR=\xff", 20), up, space, a, false,
       false},
      {"a settings line", "3,0,0,4,0,#TRUE#,50,25,75\r\n", up, space, a, false, false},
      {"an unknown key name", "Up key=Flurb\r\nShoot key=W\r\n", up, w, a, false, false},
      {"only one line, no line end", "Gentle flashes=yes", up, space, a, false, true},
      {"a bare LF, blanks and a line cut short", "Up key = W \nShoot button=X\nSwap A and B=", w,
       space, PadButton::West, false, false},
      {"unknown actions and kinds", "Jump key=W\r\nUp keys=W\r\nUp=W\r\n", up, space, a, false,
       false},
      {"a key the menus keep", "Shoot key=Escape\r\nUp key=F1\r\n", up, space, a, false, false},
      {"a button that backs out", "Shoot button=B\r\n", up, space, a, false, false},
      {"truth not yes or no", "Swap A and B=true\r\nGentle flashes=1\r\n", up, space, a, false,
       false},
      {"one key for two actions: the later has it", "Up key=W\r\nShoot key=W\r\n", space, w, a,
       false, false},
      {"a UTF-8 byte-order mark before the first line", "\xEF\xBB\xBFUp key=W\r\nSwap A and B=yes",
       w, space, a, true, false},
  };
  for (const Case& c : cases) {
    const ui::PlayControls read = parseControlsRecord(c.text, kNames);
    EXPECT_EQ(read.keyOf(A::Up), c.upKey) << c.what;
    EXPECT_EQ(read.keyOf(A::Shoot), c.shootKey) << c.what;
    EXPECT_EQ(read.buttonOf(A::Shoot), c.shootButton) << c.what;
    EXPECT_EQ(read.swapAB, c.swapAB) << c.what;
    EXPECT_EQ(read.gentleFlashes, c.gentle) << c.what;
    EXPECT_EQ(read.keyOf(A::Zap), keys::kEnter) << c.what;
    for (A action : ui::kAllPlayActions) {
      if (!ui::inPlay(action)) continue;
      EXPECT_EQ(read.actionOfKey(read.keyOf(action)), action) << c.what << ": one key each";
    }
  }
}

// A file of a later version is read as far as this one knows it; writing it keeps its version and
// the lines only it knows, so going back to an older game for a while loses nothing.
TEST(ControlsRecordTest, AFileOfANewerVersionKeepsItsVersionAndItsLinesWhenWritten) {
  testing::TestGame game;
  const std::filesystem::path file = game.script.recordToWrite(kControlsFile);
  game.writeDataFile("Controls",
                     "Version=3\r\nUp key=W\r\nJump key=J\r\nSwap A and B=yes\r\n"
                     "Finger size=large\r\n");
  ui::PlayControls read = readControlsFile(file, kNames);
  EXPECT_EQ(read.keyOf(A::Up), keys::letter('W'));
  EXPECT_TRUE(read.swapAB);
  read.bindKey(A::Up, keys::letter('X'));
  ASSERT_TRUE(writeControlsFile(file, read, kNames));
  const std::string written = game.readDataFile("Controls");
  EXPECT_TRUE(written.starts_with("Version=3\r\nUp key=X\r\n")) << written;
  EXPECT_TRUE(written.ends_with("Gentle flashes=no\r\nJump key=J\r\nFinger size=large\r\n"))
      << written;
  EXPECT_EQ(readControlsFile(file, kNames), read);

  // A file of this version with lines of no known name is a damaged one: they go.
  game.writeDataFile("Controls", "Version=1\r\nJump key=J\r\n");
  ASSERT_TRUE(writeControlsFile(file, read, kNames));
  EXPECT_EQ(game.readDataFile("Controls"), formatControlsRecord(read, kNames));
}

// The fuzzer starts from the file as this version writes it: a new line of the record (a key, a
// preference) shows here until the seed has it too.
TEST(ControlsRecordTest, TheFuzzersSeedIsTheFileThisVersionWrites) {
  const auto seed = readWholeFile(std::filesystem::path(SKARROW_SOURCE_DIR) / "tools" / "fuzz" /
                                  "corpus" / "controls" / "defaults");
  ASSERT_TRUE(seed.has_value());
  EXPECT_EQ(*seed, formatControlsRecord(ui::PlayControls::defaults(), kNames));
}

TEST(ControlsRecordTest, AMissingOrOversizedFileGivesTheDefaults) {
  testing::TestGame game;
  const std::filesystem::path file = game.script.recordToWrite(kControlsFile);
  EXPECT_EQ(readControlsFile(file, kNames), ui::PlayControls::defaults());
  ui::PlayControls c = ui::PlayControls::defaults();
  c.gentleFlashes = true;
  ASSERT_TRUE(writeControlsFile(file, c, kNames));
  EXPECT_EQ(readControlsFile(file, kNames), c);
  testing::growFile(file, 200 * 1024);  // no record of ours is that large
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(readControlsFile(file, kNames), ui::PlayControls::defaults());
  // Not without a word: the program's log says why the player's controls are not there.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Skarrow: the Controls file is larger than 64 KiB and was not read; the default "
            "controls hold\n");
  std::filesystem::remove(file);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(readControlsFile(file, kNames), ui::PlayControls::defaults());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a missing file is no fault";
}

}  // namespace
}  // namespace skarrow
