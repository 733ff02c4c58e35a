#pragma once
#include <cstdint>
#include <string>

#include "system/System.h"  // the decimal separator

namespace skarrow {

// The status panel's number formats: at least `digits` digits, zero-padded ("00012345" for a
// score, "0042" for money); a longer number shows in full.
std::string formatDigits(std::int32_t value, int digits);
// A reloading time in milliseconds as seconds with two decimals and the system's decimal
// separator: 2500 -> "2.50".
std::string formatReloadTime(std::int32_t ms);
// Seconds as minutes, a colon and two-digit seconds: 245 -> "4:05".
std::string formatTimeLeft(std::int32_t seconds);

}  // namespace skarrow
