#include <gtest/gtest.h>

#include <filesystem>

#include "replay/ReplayCheck.h"

namespace skarrow {
namespace {

// Games recorded with the autoplayer's player (tools/replay/make-corpus.sh): by keys, pad,
// fingers and the mouse in the shop, saved and resumed, from codes, up to all levels made. Each
// must end as it ended then, having taken the same input at the same times. One that does not
// is a change of the rules: record the corpus again and bump the replays' version.
TEST(ReplayCorpusTest, EveryRecordedGameEndsAsItDidThen) {
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SKARROW_REPLAY_DIR)) {
    if (entry.path().extension() != ".replay") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const ReplayRead read = readReplayFile(entry.path());
    ASSERT_EQ(read.state, ReplayFileState::Ok) << read.detail;
    const Replay& r = read.replay;
    const replay::ReplayOutcome outcome = replay::playReplay(r);
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(replay::describe(outcome.end, outcome.endTime, outcome.atEnd),
              replay::describe(r.end, r.endTime, r.atEnd));
    EXPECT_TRUE(outcome.matches(r)) << "other input from " << outcome.firstOtherInput << " ms on";
    ++played;
  }
  EXPECT_GT(played, 0);  // the corpus is there: a test that reads no file proves nothing
}

}  // namespace
}  // namespace skarrow
