#pragma once
#include "script/Random.h"

namespace skarrow::testing {

// Lined up after a rule's own draws: finding it next shows how many draws the rule took.
inline constexpr float kSentinel = 0.123f;

// How many of the `lined` draws before the sentinel a rule took.
inline int drawsTaken(Random& random, int lined) {
  for (int left = 0; left <= lined; ++left)
    if (random.next() == kSentinel) return lined - left;
  return -1;
}

}  // namespace skarrow::testing
