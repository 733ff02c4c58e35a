// Linux's, and the browser's (emscripten's C library has localtime_r).
#include "system/System.h"

namespace skarrow {

std::optional<std::tm> localTimeOf(std::time_t moment) {
  std::tm local{};
  if (!localtime_r(&moment, &local)) return std::nullopt;
  return local;
}

}  // namespace skarrow
