// Linux's, and the browser's (emscripten's C library has the POSIX locale calls).
#include <langinfo.h>
#include <locale.h>

#include "system/System.h"

namespace skarrow {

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
