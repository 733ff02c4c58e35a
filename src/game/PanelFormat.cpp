#include "game/PanelFormat.h"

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
  std::snprintf(text, sizeof text, "%s%d%s%02d", ms < 0 ? "-" : "",
                static_cast<int>(hundredths / 100), systemDecimalSeparator().c_str(),
                static_cast<int>(hundredths % 100));
  return text;
}

std::string formatTimeLeft(std::int32_t seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  return text;
}

}  // namespace skarrow
