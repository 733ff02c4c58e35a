#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FolderFixtures.h"
#include "system/FlushWatch.h"
#include "system/System.h"
#include "system/TemporaryNames.h"
#include "system/Utf8Path.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

// What stood on the disk at each flush of a write.
struct Seen {
  std::string temporary;  // its name
  bool temporaryThere;
  std::optional<std::string> file;  // the file's content then
};

class FlushBeforeReplace : public testing::RecordFileTest {
 protected:
  void SetUp() override {
    watchFlushes([this](const fs::path& temporary) {
      seen.push_back({utf8Of(temporary.filename()), fs::exists(temporary), readWholeFile(file)});
    });
  }
  void TearDown() override { watchFlushes({}); }
  std::vector<Seen> seen;
};

// The new bytes are flushed once, from the temporary beside the file, while the old file still
// stands whole; only then does the temporary replace it.
TEST_F(FlushBeforeReplace, TheTemporaryIsFlushedWhileTheOldFileStillStands) {
  ASSERT_TRUE(writeFileAtomically(file, "old\r\n"));
  ASSERT_EQ(seen.size(), 1u) << "a new file is flushed before it takes its name too";
  EXPECT_TRUE(seen[0].temporaryThere);
  EXPECT_EQ(seen[0].file, std::nullopt);
  seen.clear();

  ASSERT_TRUE(writeFileAtomically(file, "new\r\n"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(isTemporaryOf(seen[0].temporary, "Settings")) << seen[0].temporary;
  EXPECT_TRUE(seen[0].temporaryThere);
  EXPECT_EQ(seen[0].file, "old\r\n");
  EXPECT_EQ(readWholeFile(file), "new\r\n");
  EXPECT_FALSE(fs::exists(folder / seen[0].temporary));
}

}  // namespace
}  // namespace skarrow
