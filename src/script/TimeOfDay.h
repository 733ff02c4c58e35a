#pragma once

namespace skarrow {

// The time of day on a 24-hour clock.
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
};

// The system's local time of day now.
TimeOfDay localTimeOfDay();

}  // namespace skarrow
