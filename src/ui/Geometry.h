#pragma once

namespace skarrow::ui {

struct Point {
  float x = 0, y = 0;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The logical desktop every screen is placed on; the platform scales it to the display.
inline constexpr int kDesktopWidth = 1024;
inline constexpr int kDesktopHeight = 768;

}  // namespace skarrow::ui
