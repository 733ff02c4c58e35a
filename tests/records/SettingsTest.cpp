#include "records/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "records/AtomicFile.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

TEST(SettingsRecord, WritesTheDefaultLineOfEachLanguage) {
  EXPECT_EQ(formatSettingsRecord(defaultSettings(0)), "3,0,0,4,0,#TRUE#,50,25,75\r\n");
  EXPECT_EQ(formatSettingsRecord(defaultSettings(1)), "3,0,1,4,0,#TRUE#,50,25,75\r\n");
}

// The version in the struct is not what gets written: 2.5 goes in and the line still begins with
// 3,0, while language 2 and the sound flag pass through.
TEST(SettingsRecord, AlwaysWritesThisProgramsVersion) {
  Settings old = defaultSettings(2);
  old.versionMajor = 2;
  old.versionMinor = 5;
  old.soundAvailable = false;
  EXPECT_EQ(formatSettingsRecord(old), "3,0,2,4,0,#FALSE#,50,25,75\r\n");
}

// One row of the table. Rows that do not expect Ok leave settings as {}, since nothing compares
// them.
struct FileCase {
  // Shown when a check fails, because the generated test names are only case0, case1 and so on.
  const char* what;
  std::string content;
  SettingsFileState state;
  Settings settings;  // expected when Ok
};

class SettingsFile : public ::testing::TestWithParam<FileCase> {
 protected:
  testing::TemporaryFolder folder;
};

TEST_P(SettingsFile, ReadsWhatTheFileHolds) {
  const FileCase& c = GetParam();
  const auto file = folder / "Settings";
  // Binary mode keeps the bytes as given; text mode on Windows would turn \n into \r\n and spoil
  // the bare line feed row. The stream is a temporary, so the file is flushed and closed before
  // the read.
  std::ofstream(file, std::ios::binary) << c.content;
  const SettingsRead read = readSettingsFile(file);
  EXPECT_EQ(read.state, c.state) << c.what;
  if (c.state == SettingsFileState::Ok) {
    EXPECT_EQ(read.settings, c.settings) << c.what;
  }
}

const Settings kGerman = defaultSettings(1);

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFile,
    ::testing::Values(
        FileCase{"German default", "3,0,1,4,0,#TRUE#,50,25,75\r\n", SettingsFileState::Ok, kGerman},
        FileCase{"hand edit with a bare line feed", "3,0,1,4,0,#TRUE#,50,25,75\n",
                 SettingsFileState::Ok, kGerman},
        FileCase{"every field changed", "3,0,2,0,3,#FALSE#,0,100,5\r\n", SettingsFileState::Ok,
                 Settings{3, 0, 2, 0, 3, false, 0, 100, 5}},
        FileCase{"values out of range are brought into it", "3,0,7,9,-1,#TRUE#,150,-5,32767\r\n",
                 SettingsFileState::Ok, Settings{3, 0, 7, 4, 0, true, 100, 0, 100}},
        FileCase{
            "older version", "2,5,0,4,0,#TRUE#,50,25,75\r\n", SettingsFileState::OtherVersion, {}},
        FileCase{"newer minor version",
                 "3,1,0,4,0,#TRUE#,50,25,75\r\n",
                 SettingsFileState::OtherVersion,
                 {}},
        FileCase{"other version with another layout",
                 "4,0,\"new\"\r\n",
                 SettingsFileState::OtherVersion,
                 {}},
        FileCase{"empty", "", SettingsFileState::Missing, {}},
        FileCase{"no line end after the last field", "3,0,1,4,0,#TRUE#,50,25,75",
                 SettingsFileState::Ok, kGerman},
        FileCase{"a blank line at the end", "3,0,1,4,0,#TRUE#,50,25,75\r\n\r\n",
                 SettingsFileState::Ok, kGerman},
        FileCase{"blank lines and spaces at the end", "3,0,1,4,0,#TRUE#,50,25,75 \n\n  \n",
                 SettingsFileState::Ok, kGerman},
        FileCase{"a blank line first",
                 "\r\n3,0,1,4,0,#TRUE#,50,25,75\r\n",
                 SettingsFileState::Missing,
                 {}},
        FileCase{"only line ends", "\r\n\r\n", SettingsFileState::Missing, {}},
        FileCase{
            "cut off after a comma", "3,0,0,4,0,#TRUE#,50,25,", SettingsFileState::Missing, {}},
        FileCase{"eight fields", "3,0,0,4,0,#TRUE#,50,25\r\n", SettingsFileState::Missing, {}},
        FileCase{"ten fields", "3,0,0,4,0,#TRUE#,50,25,75,1\r\n", SettingsFileState::Missing, {}},
        FileCase{
            "second line", "3,0,0,4,0,#TRUE#,50,25,75\r\n1\r\n", SettingsFileState::Missing, {}},
        FileCase{"number where the truth value belongs",
                 "3,0,0,4,0,1,50,25,75\r\n",
                 SettingsFileState::Missing,
                 {}},
        FileCase{"scrolling beyond 16 bits",
                 "3,0,0,40000,0,#TRUE#,50,25,75\r\n",
                 SettingsFileState::Missing,
                 {}},
        FileCase{"language beyond 32 bits",
                 "3,0,3000000000,4,0,#TRUE#,50,25,75\r\n",
                 SettingsFileState::Missing,
                 {}},
        FileCase{"version beyond 16 bits",
                 "65539,0,0,4,0,#TRUE#,50,25,75\r\n",
                 SettingsFileState::Missing,
                 {}},
        FileCase{"garbage bytes",
                 std::string("\x00\xFF\x13garbage\r\n", 12),
                 SettingsFileState::Missing,
                 {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SettingsFileWrite, WritesAtomicallyAndReadsBack) {
  testing::TemporaryFolder folder;
  const auto file = folder / "Settings";
  EXPECT_EQ(readSettingsFile(file).state, SettingsFileState::Missing);

  // Each field after the version and language differs from its default (4, 0, true, 50, 25, 75),
  // so one that is lost on the way shows up.
  const Settings mine{3, 0, 2, 1, 2, false, 35, 60, 0};
  ASSERT_TRUE(writeSettingsFile(file, mine));
  const SettingsRead read = readSettingsFile(file);
  EXPECT_EQ(read.state, SettingsFileState::Ok);
  EXPECT_EQ(read.settings, mine);

  // The parent folder does not exist, and the write reports failure instead of creating it.
  EXPECT_FALSE(writeSettingsFile(folder / "missing" / "Settings", mine));
}

}  // namespace
}  // namespace skarrow
