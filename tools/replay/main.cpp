// skarrow_replay FILE: plays a replay headless at full speed and says how it ended and whether
// that is what the file claims. Exit 0 when it matches, 1 when it does not, 2 when the file is
// refused (another version of the game's rules, damaged, cut short or not a replay).
#include <chrono>
#include <cstdio>
#include <string>

#include "replay/ReplayCheck.h"

int main(int argc, char** argv) {
  using namespace skarrow;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const ReplayRead read = readReplayFile(argv[1]);
  if (read.state != ReplayFileState::Ok) {
    const char* what = read.state == ReplayFileState::OtherVersion ? "from another version"
                       : read.state == ReplayFileState::Foreign    ? "not a replay"
                                                                   : "damaged";
    std::fprintf(stderr, "%s: refused, %s: %s\n", argv[1], what, read.detail.c_str());
    return 2;
  }
  const Replay& r = read.replay;
  const auto began = std::chrono::steady_clock::now();
  const replay::ReplayOutcome outcome = replay::playReplay(r);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  std::printf("recorded by %s, %zu inputs\n", r.release.c_str(), r.inputs.size());
  std::printf("claimed: %s\n", replay::describe(r.end, r.endTime, r.atEnd).c_str());
  if (outcome.ended)
    std::printf("played:  %s\n",
                replay::describe(outcome.end, outcome.endTime, outcome.atEnd).c_str());
  else
    std::printf("played:  the game did not end\n");
  const bool same = outcome.matches(r);
  if (outcome.ended && !outcome.sameInputs)
    std::printf("the game took other input than recorded from %lld ms on\n",
                static_cast<long long>(outcome.firstOtherInput));
  std::printf("%s (checked in %.0f ms)\n", same ? "matches" : "DOES NOT MATCH", ms);
  return same ? 0 : 1;
}
