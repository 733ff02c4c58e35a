#include "system/System.h"

namespace skarrow {

// The C runtime's local time follows the time zone chosen in Windows' settings.
std::optional<std::tm> localTimeOf(std::time_t moment) {
  std::tm local{};
  if (localtime_s(&local, &moment) != 0) return std::nullopt;
  return local;
}

}  // namespace skarrow
