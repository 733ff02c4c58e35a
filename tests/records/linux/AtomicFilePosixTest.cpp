// What only POSIX systems have: permission bits, the umask, named pipes and symbolic links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "records/AtomicFile.h"
#include "support/FolderFixtures.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

using testing::namesIn;

using AtomicWritePosix = testing::RecordFileTest;

TEST_F(AtomicWritePosix, KeepsTheOldFileInAReadOnlyFolder) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders; the rename case covers the failure path";
  ASSERT_TRUE(writeFileAtomically(file, "old"));
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(readWholeFile(file), "old");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Settings"});
}

// The player's own permissions on a record survive its replacement; a new record gets what the
// umask gives, as any file the player makes.
TEST_F(AtomicWritePosix, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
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

TEST_F(AtomicWritePosix, ANamedPipeIsNotReadAndDoesNotBlock) {
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(readWholeFile(folder / "pipe"), std::nullopt);
}

TEST(AtomicTemporaries, ALinkNamedAsALeftoverIsNotRemoved) {
  testing::TemporaryFolder folder;
  std::ofstream(folder / "Settings") << "x";
  fs::create_symlink(folder / "Settings", folder / ".BestPlayers.abcdeg");
  const std::string_view names[] = {"Settings", "BestPlayers"};
  EXPECT_EQ(removeLeftoverTemporaries(folder.path(), names), 0);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{".BestPlayers.abcdeg", "Settings"}));
}

}  // namespace
}  // namespace skarrow
