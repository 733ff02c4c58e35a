// The settings file: any content is read without a fault, a file read as good holds values the
// settings screen can show, and those come back the same through writing and reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "records/Settings.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SettingsRead read = readSettingsFile(fuzz::fileHolding("Settings", bytes));
  if (read.state != SettingsFileState::Ok) {
    FUZZ_CHECK(read.settings == defaultSettings(0));
    return 0;
  }
  const Settings& s = read.settings;
  FUZZ_CHECK(s.versionMajor == kSettingsVersionMajor && s.versionMinor == kSettingsVersionMinor);
  FUZZ_CHECK(s.scrolling >= 0 && s.scrolling <= 4);
  FUZZ_CHECK(s.currency >= 0 && s.currency <= 3);
  for (const std::int16_t volume : {s.volumeMusic, s.volumeEffects, s.volumeVoice})
    FUZZ_CHECK(volume >= 0 && volume <= 100);

  const auto file = fuzz::scratchFolder() / "SettingsAgain";
  FUZZ_CHECK(writeSettingsFile(file, s));
  const SettingsRead again = readSettingsFile(file);
  FUZZ_CHECK(again.state == SettingsFileState::Ok && again.settings == s);
  return 0;
}
