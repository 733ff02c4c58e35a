// A replay file: any content is read without a fault; a replay read as good comes back the same
// through writing and reading, and its inputs keep time going forward up to its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "records/ReplayFile.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ReplayRead read = parseReplay(bytes);
  const ReplayRead fromFile = readReplayFile(fuzz::fileHolding("Last1.replay", bytes));
  FUZZ_CHECK(fromFile.state == read.state);
  if (read.state != ReplayFileState::Ok) {
    FUZZ_CHECK(!read.detail.empty());
    return 0;
  }
  const Replay& r = read.replay;
  FUZZ_CHECK(fromFile.replay == r);
  std::int64_t before = 0;
  for (const ui::InputEvent& e : r.inputs) {
    FUZZ_CHECK(e.time >= before && e.time <= r.endTime);
    before = e.time;
  }
  const ReplayRead again = parseReplay(formatReplay(r));
  FUZZ_CHECK(again.state == ReplayFileState::Ok && again.replay == r);
  return 0;
}
