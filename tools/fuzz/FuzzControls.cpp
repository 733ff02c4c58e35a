// The Controls record: any content is read without a fault as controls in which every action of
// play has a key and a button of its own that binding accepts, and they come back the same
// through writing and reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "records/ControlsRecord.h"
#include "ui/PlainKeyNames.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ui::PlainKeyNames names;
  const ui::PlayControls read = readControlsFile(fuzz::fileHolding("Controls", bytes), names);
  for (ui::PlayAction a : ui::kAllPlayActions) {
    FUZZ_CHECK(ui::PlayControls::refusalForKey(a, read.keyOf(a)) == ui::BindRefusal::Accepted);
    FUZZ_CHECK(ui::PlayControls::refusalForButton(a, read.buttonOf(a)) ==
               ui::BindRefusal::Accepted);
    if (ui::inPlay(a)) {
      FUZZ_CHECK(read.actionOfKey(read.keyOf(a)) == a);
      FUZZ_CHECK(read.actionOfButton(read.buttonOf(a)) == a);
    }
  }
  const auto file = fuzz::scratchFolder() / "ControlsAgain";
  FUZZ_CHECK(writeControlsFile(file, read, names));
  FUZZ_CHECK(readControlsFile(file, names) == read);
  return 0;
}
