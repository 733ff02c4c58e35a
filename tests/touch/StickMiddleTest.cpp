#include <gtest/gtest.h>

#include "ui/TouchLayout.h"

namespace skarrow::ui {
namespace {

// A finger within a quarter of the stick's radius of its middle holds no direction; one just
// past it holds the way it points, clockwise from north in eighths. The stick: radius 80 at
// (100, 100), so the still middle ends 20 from it.
TEST(StickMiddleTest, AFingerNearTheMiddleHoldsNothingAndOnePastItHoldsItsWay) {
  const Circle stick{{100, 100}, 80};
  struct Case {
    Point finger;
    int direction;  // -1: none
  };
  const Case cases[] = {
      {{100, 100}, -1},  // the very middle
      {{100, 81}, -1},   // 19 north
      {{100, 79}, 0},    // 21 north
      {{119, 100}, -1},  // 19 east
      {{121, 100}, 2},   // 21 east
      {{100, 121}, 4},   // 21 south
      {{86, 86}, -1},    // 19.8 north-west
      {{85, 85}, 7},     // 21.2 north-west
      {{114, 114}, -1},  // 19.8 south-east
      {{115, 115}, 3},   // 21.2 south-east
  };
  for (const Case& c : cases)
    EXPECT_EQ(stickDirection(stick, c.finger), c.direction)
        << "a finger at (" << c.finger.x << ", " << c.finger.y << ")";
}

}  // namespace
}  // namespace skarrow::ui
