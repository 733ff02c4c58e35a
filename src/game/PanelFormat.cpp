#include "game/PanelFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace skarrow {

std::string formatDigits(std::int32_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*d", digits, static_cast<int>(value));
  return text;
}

std::string formatReloadTime(std::int32_t ms) {
  // Whole hundredths, so that no binary fraction can round 2.50 to 2.49.
  std::int32_t hundredths = (std::abs(ms) + 5) / 10;
  char text[24];
  std::snprintf(text, sizeof text, "%s%d%s%02d", ms < 0 ? "-" : "", static_cast<int>(hundredths / 100),
                systemDecimalSeparator().c_str(), static_cast<int>(hundredths % 100));
  return text;
}

std::string formatTimeLeft(std::int32_t seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  return text;
}

// Read from the player's locale once, without changing the program's own locale (record files
// are always written with plain digits).
const std::string& systemDecimalSeparator() {
  static const std::string separator = [] {
    std::string found = ".";
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
      const char* radix = nl_langinfo_l(RADIXCHAR, locale);
      if (radix && *radix) found = radix;
      freelocale(locale);
    }
    return found;
  }();
  return separator;
}

}  // namespace skarrow
