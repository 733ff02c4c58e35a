#include "system/System.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace skarrow {

// The separator the player chose in Windows' regional settings, read once, as UTF-8.
const std::string& systemDecimalSeparator() {
  static const std::string separator = [] {
    wchar_t wide[8] = {};
    char utf8[32] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8) > 1 &&
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr) > 1)
      return std::string(utf8);
    return std::string(".");
  }();
  return separator;
}

}  // namespace skarrow
