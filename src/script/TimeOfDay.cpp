#include "script/TimeOfDay.h"

#include <ctime>

namespace skarrow {

TimeOfDay localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace skarrow
