#pragma once
#include <array>
#include <cstddef>

#include "ui/Geometry.h"

namespace skarrow::ui {

// Where the window's pixels are: its size and where the desktop's 1024 x 768 picture lands in
// it (the platform says so before each frame). Fingers and the on-screen controls live here.
struct TouchView {
  float width = 0, height = 0;
  Rect picture;  // the desktop's picture, in window pixels
  // Window pixels to a point of the system's own measure (a CSS pixel in a browser), by which a
  // thumb's size is known.
  float pixelsPerPoint = 1;
  bool empty() const { return width <= 0 || height <= 0 || picture.w <= 0; }
  // A window pixel on the desktop, and back.
  Point toDesktop(Point p) const;
  Point toWindow(Point desktop) const;
};

struct Circle {
  Point centre;
  float radius = 0;
  bool reaches(Point p, float slack = 1) const;
};

enum class TouchButton { Shoot, Zap, Pause, Leave };
inline constexpr std::size_t kTouchButtons = 4;

// The controls of play: the stick on one side, the buttons on the other. Beside the picture
// where the window is wider than it (landscape), below it where it is taller (portrait), and
// over the field's lower corners where neither leaves room; never over the status panel.
struct PlayControlsLayout {
  Circle stick;
  std::array<Circle, kTouchButtons> buttons;
  const Circle& button(TouchButton b) const { return buttons[static_cast<std::size_t>(b)]; }
};
PlayControlsLayout playControlsFor(const TouchView& view);

// The keys of the letter grid under a dialog that is typed into: `tabs` page keys in a row at
// the top, then `keys` keys in rows, as large as the room below the dialog allows. The page row
// is at least `thumb` high (window pixels), however low the room.
struct KeyGridLayout {
  Rect area;  // the room the grid takes, in window pixels
  float keyWidth = 0, keyHeight = 0;
  std::size_t columns = 1;
  Rect tab(std::size_t i, std::size_t tabs) const;
  Rect key(std::size_t i) const;
  float tabHeight = 0;
};
KeyGridLayout keyGridFor(const TouchView& view, Rect dialogOnDesktop, std::size_t keys,
                         float thumb);

// The direction a finger gives on the stick, as `facing` counts them (0 north, 1 north-east ..
// 7 north-west), or -1 in the still middle.
int stickDirection(const Circle& stick, Point finger);

}  // namespace skarrow::ui
