#include "script/TimeOfDay.h"

#include <ctime>

#include "system/System.h"

namespace skarrow {

TimeOfDay localTimeOfDay() {
  const std::optional<std::tm> local = localTimeOf(std::time(nullptr));
  if (!local) return {};
  return {local->tm_hour, local->tm_min, local->tm_sec};
}

}  // namespace skarrow
