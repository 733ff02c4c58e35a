// Linux's, and the browser's (the page's console shows the program's error output).
#include <cstdio>

#include "system/System.h"

namespace skarrow {

void reportStartFailure(const std::string& reason) {
  std::fprintf(stderr, "Skarrow cannot start: %s\n", reason.c_str());
}

}  // namespace skarrow
