/*
 * Reports a failed start on stderr, the reason after fixed words.
 */
#include "platform/StartFailure.h"

#include <cstdio>

namespace skarrow::platform {

void reportStartFailure(const std::string& reason) {
  std::fprintf(stderr, "Skarrow cannot start: %s\n", reason.c_str());
}

}  // namespace skarrow::platform
