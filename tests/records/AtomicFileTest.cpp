#include "records/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "TemporaryFolder.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class AtomicWrite : public ::testing::Test {
 protected:
  testing::TemporaryFolder folder;
  fs::path file = folder / "Settings";
};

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
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"}) << "no temporary left behind";
}

TEST_F(AtomicWrite, FailsWhenTheFolderIsMissingOrNotAFolder) {
  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "Settings", "x"));
  std::ofstream(folder / "plain") << "x";
  EXPECT_FALSE(writeFileAtomically(folder / "plain" / "Settings", "x"));
  EXPECT_FALSE(writeFileAtomically(folder.path() / "", "x")) << "a folder is not a file name";
}

TEST_F(AtomicWrite, KeepsTheOldFileInAReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the rename case covers the failure path";
  ASSERT_TRUE(writeFileAtomically(file, "old"));
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(readWholeFile(file), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"});
}

// The player's own permissions on a record survive its replacement; a new record gets what the
// umask gives, as any file the player makes.
TEST_F(AtomicWrite, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  auto modeOf = [](const fs::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    return info.st_mode & 07777;
  };
  const struct {
    mode_t before, after;
  } replaced[] = {{0600, 0600}, {0640, 0640}, {0664, 0664}, {0444, 0444}, {0000, 0400}};
  for (const auto& c : replaced) {
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    EXPECT_EQ(modeOf(file), c.after) << std::oct << c.before;
    fs::remove(file);
  }
  for (const mode_t mask : {022, 027, 077}) {
    const mode_t saved = ::umask(mask);
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    ::umask(saved);
    EXPECT_EQ(modeOf(file), 0666 & ~mask) << std::oct << mask;
    fs::remove(file);
  }
}

TEST(AtomicTemporaries, OnlyTheGamesOwnLeftoversAreRemoved) {
  testing::TemporaryFolder folder;
  for (const char* name : {".Settings.Ab3dE9", ".BestPlayers.zzzzzz", "Settings", ".Settings",
                           ".Settings.Ab3dE", ".Settings.Ab3dE9x", ".Settings.Ab3d-9", ".Other.Ab3dE9",
                           "..Settings.Ab3dE9", "Settings.Ab3dE9"})
    std::ofstream(folder / name) << "x";
  fs::create_directory(folder / ".BestPlayers.abcdef");
  fs::create_symlink(folder / "Settings", folder / ".BestPlayers.abcdeg");

  const std::string_view names[] = {"Settings", "BestPlayers"};
  EXPECT_EQ(removeLeftoverTemporaries(folder.path(), names), 2);
  EXPECT_EQ(namesIn(folder.path()),
            (std::vector<std::string>{"..Settings.Ab3dE9", ".BestPlayers.abcdef", ".BestPlayers.abcdeg",
                                      ".Other.Ab3dE9", ".Settings", ".Settings.Ab3d-9", ".Settings.Ab3dE",
                                      ".Settings.Ab3dE9x", "Settings", "Settings.Ab3dE9"}));
  EXPECT_EQ(removeLeftoverTemporaries(folder / "missing", names), 0);
}

TEST_F(AtomicWrite, ReadsBackAnyBytes) {
  const std::string bytes("a\0\xFF\r\n", 5);
  ASSERT_TRUE(writeFileAtomically(file, bytes));
  EXPECT_EQ(readWholeFile(file), bytes);
}

TEST_F(AtomicWrite, RefusesToReadWhatIsNotASmallRegularFile) {
  EXPECT_EQ(readWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(readWholeFile(folder.path()), std::nullopt) << "a folder";
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(readWholeFile(folder / "pipe"), std::nullopt) << "a named pipe must not block";

  ASSERT_TRUE(writeFileAtomically(file, std::string(100, 'x')));
  EXPECT_TRUE(readWholeFile(file, 100).has_value()) << "exactly at the limit";
  EXPECT_EQ(readWholeFile(file, 99), std::nullopt) << "one byte over the limit";
  ASSERT_TRUE(writeFileAtomically(file, std::string(kLargestRecordFile + 1, 'x')));
  EXPECT_EQ(readWholeFile(file), std::nullopt);
}

}  // namespace
}  // namespace skarrow
