// The display choice: any content is read without a fault as one of the two modes and one of the
// two motions, and each comes back the same through writing and reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "records/DisplayModeFile.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto held = fuzz::fileHolding(kDisplayModeFileName, bytes);
  const DisplayMode mode = readDisplayModeFile(held);
  FUZZ_CHECK(mode == DisplayMode::Window || mode == DisplayMode::FullScreen);
  const MotionMode motion = readMotionModeFile(held);
  FUZZ_CHECK(motion == MotionMode::Smooth || motion == MotionMode::Classic);

  const auto file = fuzz::scratchFolder() / "DisplayAgain";
  FUZZ_CHECK(writeDisplayModeFile(file, mode, motion));
  FUZZ_CHECK(readDisplayModeFile(file) == mode);
  FUZZ_CHECK(readMotionModeFile(file) == motion);
  return 0;
}
