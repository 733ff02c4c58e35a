// The display choice: any content is read without a fault as one of the two modes, and each
// mode comes back the same through writing and reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "records/DisplayModeFile.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DisplayMode mode = readDisplayModeFile(fuzz::fileHolding(kDisplayModeFileName, bytes));
  FUZZ_CHECK(mode == DisplayMode::Window || mode == DisplayMode::FullScreen);

  const auto file = fuzz::scratchFolder() / "DisplayAgain";
  FUZZ_CHECK(writeDisplayModeFile(file, mode));
  FUZZ_CHECK(readDisplayModeFile(file) == mode);
  return 0;
}
