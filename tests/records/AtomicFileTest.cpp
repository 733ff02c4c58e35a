#include "records/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "support/FolderFixtures.h"
#include "system/Utf8Path.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

using testing::namesIn;

using AtomicWrite = testing::RecordFileTest;

// The second write meets an existing file, so it goes through the replacing path, not the creating
// one.
TEST_F(AtomicWrite, CreatesAndReplacesTheFileLeavingNothingElse) {
  ASSERT_TRUE(writeFileAtomically(file, "old\r\n"));
  ASSERT_TRUE(writeFileAtomically(file, "new\r\n"));
  EXPECT_EQ(readWholeFile(file), "new\r\n");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"});
}

TEST_F(AtomicWrite, KeepsTheOldContentWhenTheRenameCannotHappen) {
  // A non-empty folder in the file's place cannot be replaced by a file.
  fs::create_directory(file);
  std::ofstream(file / "inside") << "kept";
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  EXPECT_EQ(readWholeFile(file / "inside"), "kept");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"})
      << "no temporary left behind";
}

TEST_F(AtomicWrite, FailsWhenTheFolderIsMissingOrNotAFolder) {
  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "Settings", "x"));
  std::ofstream(folder / "plain") << "x";
  EXPECT_FALSE(writeFileAtomically(folder / "plain" / "Settings", "x"));
  // A path joined with "" ends in a separator and has no file name to write to.
  EXPECT_FALSE(writeFileAtomically(folder.path() / "", "x")) << "a folder is not a file name";
}

TEST(AtomicTemporaries, OnlyTheGamesOwnLeftoversAreRemoved) {
  testing::TemporaryFolder folder;
  for (const char* name : {".Settings.Ab3dE9", ".BestPlayers.zzzzzz", "Settings", ".Settings",
                           ".Settings.Ab3dE", ".Settings.Ab3dE9x", ".Settings.Ab3d-9",
                           ".Other.Ab3dE9", "..Settings.Ab3dE9", "Settings.Ab3dE9"})
    std::ofstream(folder / name) << "x";
  fs::create_directory(folder / ".BestPlayers.abcdef");

  const std::string_view names[] = {"Settings", "BestPlayers"};
  EXPECT_EQ(removeLeftoverTemporaries(folder.path(), names), 2);
  EXPECT_EQ(namesIn(folder.path()),
            (std::vector<std::string>{"..Settings.Ab3dE9", ".BestPlayers.abcdef", ".Other.Ab3dE9",
                                      ".Settings", ".Settings.Ab3d-9", ".Settings.Ab3dE",
                                      ".Settings.Ab3dE9x", "Settings", "Settings.Ab3dE9"}));
  EXPECT_EQ(removeLeftoverTemporaries(folder / "missing", names), 0);
}

// A player's folder may be named in any language: the path reaches the system whole.
TEST(AtomicWriteNames, WritesAndReadsInAFolderNamedWithAccentsAndOtherScripts) {
  testing::TemporaryFolder root;
  const fs::path folder =
      root.path() / pathFromUtf8("Bj\xC3\xB6rn \xC3\xA9t\xC3\xA9 \xD0\x98\xE6\x97\xA5");
  ASSERT_TRUE(fs::create_directory(folder));
  ASSERT_TRUE(writeFileAtomically(folder / "Settings", "accents\r\n"));
  EXPECT_EQ(readWholeFile(folder / "Settings"), "accents\r\n");
  EXPECT_EQ(namesIn(root.path()),
            std::vector<std::string>{"Bj\xC3\xB6rn \xC3\xA9t\xC3\xA9 \xD0\x98\xE6\x97\xA5"});
  const std::string_view names[] = {"Settings"};
  std::ofstream(folder / ".Settings.Ab3dE9") << "x";
  EXPECT_EQ(removeLeftoverTemporaries(folder, names), 1);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Settings"});
}

TEST_F(AtomicWrite, ReadsBackAnyBytes) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // the "a".
  const std::string bytes("a\0\xFF\r\n", 5);
  ASSERT_TRUE(writeFileAtomically(file, bytes));
  EXPECT_EQ(readWholeFile(file), bytes);
}

TEST_F(AtomicWrite, RefusesToReadWhatIsNotASmallRegularFile) {
  EXPECT_EQ(readWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(readWholeFile(folder.path()), std::nullopt) << "a folder";
  ASSERT_TRUE(writeFileAtomically(file, std::string(100, 'x')));
  EXPECT_TRUE(readWholeFile(file, 100).has_value()) << "exactly at the limit";
  EXPECT_EQ(readWholeFile(file, 99), std::nullopt) << "one byte over the limit";
  // With no limit passed, kLargestRecordFile applies, and one byte more is already refused.
  ASSERT_TRUE(writeFileAtomically(file, std::string(kLargestRecordFile + 1, 'x')));
  EXPECT_EQ(readWholeFile(file), std::nullopt);
}

}  // namespace
}  // namespace skarrow
