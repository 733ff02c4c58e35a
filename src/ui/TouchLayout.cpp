#include "ui/TouchLayout.h"

#include <algorithm>
#include <cmath>

namespace skarrow::ui {
namespace {

// The field above the status panel, in desktop pixels.
constexpr float kFieldHeight = 640;
constexpr float kPi = 3.14159265f;

// Sizes as parts of the window's shorter side: a thumb on a phone held either way.
constexpr float kStickPart = 0.17f;
constexpr float kShootPart = 0.095f;
constexpr float kSmallPart = 0.06f;
constexpr float kGapPart = 0.02f;
// The still middle of the stick, as a part of its radius.
constexpr float kStill = 0.25f;

struct Zones {
  Rect left, right;    // the stick's and the buttons' room
  bool below = false;  // the bar under the picture, upright
};

// Upright, the room under the picture is the controls' alone: they grow into it, as far as the
// zones' own limits allow.
constexpr float kUprightGrowth = 1.3f;

float right(const Rect& r) { return r.x + r.w; }
float bottom(const Rect& r) { return r.y + r.h; }

// Landscape: the bars beside the picture; portrait: the bar below it, halved; else the field's
// outer thirds. A bar takes the controls once it is three quarters of the stick's full width:
// the stick then shrinks a little to fit.
Zones zonesFor(const TouchView& v, float stickWidth) {
  const Rect& p = v.picture;
  const float side = std::min(p.x, v.width - right(p));
  const float below = v.height - bottom(p);
  if (side >= 0.75f * stickWidth)
    return {{0, 0, p.x, v.height}, {right(p), 0, v.width - right(p), v.height}};
  if (below >= 0.75f * stickWidth)
    return {{0, bottom(p), v.width / 2, below}, {v.width / 2, bottom(p), v.width / 2, below}, true};
  const float field = kFieldHeight * p.w / kDesktopWidth;
  const float third = p.w * 0.3f;
  return {{p.x, p.y, third, field}, {right(p) - third, p.y, third, field}};
}

// How far from a zone's outer corner a control of radius r sits: at the middle of a narrow
// zone, else a little more than its size in from the edges.
float inset(float room, float r, float gap) { return std::min(room / 2, gap + 1.3f * r); }

}  // namespace

Point TouchView::toDesktop(Point p) const {
  const float scale = picture.w / kDesktopWidth;
  return {(p.x - picture.x) / scale, (p.y - picture.y) / scale};
}

Point TouchView::toWindow(Point d) const {
  const float scale = picture.w / kDesktopWidth;
  return {picture.x + d.x * scale, picture.y + d.y * scale};
}

bool Circle::reaches(Point p, float slack) const {
  return std::hypot(p.x - centre.x, p.y - centre.y) <= radius * slack;
}

PlayControlsLayout playControlsFor(const TouchView& v) {
  const float shorter = std::min(v.width, v.height);
  const float gap = kGapPart * shorter;
  const Zones z = zonesFor(v, 2 * (kStickPart * shorter + gap));
  const float unit = z.below ? kUprightGrowth * shorter : shorter;
  PlayControlsLayout l;

  const float stick = std::min({kStickPart * unit, 0.42f * z.left.w, 0.3f * z.left.h});
  l.stick = {{z.left.x + inset(z.left.w, stick, gap), bottom(z.left) - inset(z.left.h, stick, gap)},
             stick};

  const float shoot = std::min({kShootPart * unit, 0.3f * z.right.w, 0.18f * z.right.h});
  const Point shootAt{right(z.right) - inset(z.right.w, stick, gap),
                      bottom(z.right) - inset(z.right.h, stick, gap)};
  auto& b = l.buttons;
  b[static_cast<size_t>(TouchButton::Shoot)] = {shootAt, shoot};
  b[static_cast<size_t>(TouchButton::Zap)] = {{shootAt.x, shootAt.y - 2.4f * shoot}, 0.8f * shoot};

  const float small = std::min({kSmallPart * unit, 0.25f * z.right.w, 0.12f * z.right.h});
  // Pause and leave stand apart from the rest, at the top of the two zones' outer edges.
  b[static_cast<size_t>(TouchButton::Pause)] = {
      {right(z.right) - gap - small, z.right.y + gap + small}, small};
  b[static_cast<size_t>(TouchButton::Leave)] = {{z.left.x + gap + small, z.left.y + gap + small},
                                                small};
  return l;
}

int stickDirection(const Circle& stick, Point finger) {
  const float dx = finger.x - stick.centre.x, dy = finger.y - stick.centre.y;
  if (std::hypot(dx, dy) < kStill * stick.radius) return -1;
  // Clockwise from north, in eighths of a turn.
  const float turn = std::atan2(dx, -dy) / (kPi / 4);
  return (static_cast<int>(std::lround(turn)) + 8) % 8;
}

namespace {

// The grid in `area`: its page row, then as many columns as make the keys largest.
KeyGridLayout gridIn(Rect area, std::size_t keys, float gap, float thumb) {
  KeyGridLayout g;
  g.area = area;
  g.tabHeight = std::max(area.h * 0.18f, thumb);
  const float roomH = area.h - g.tabHeight - gap;
  const std::size_t n = std::max<std::size_t>(keys, 1);
  float best = -1;
  for (std::size_t c = 1; c <= n; ++c) {
    const std::size_t rows = (n + c - 1) / c;
    const float h = roomH / static_cast<float>(rows);
    const float w = std::min(area.w / static_cast<float>(c), 1.6f * h);
    const float size = std::min(w, h);
    if (size > best)
      best = size, g.columns = c, g.keyWidth = w, g.keyHeight = std::min(h, 1.2f * w);
  }
  return g;
}

float keySize(const KeyGridLayout& g) { return std::min(g.keyWidth, g.keyHeight); }

}  // namespace

// The largest room beside the dialog (below, above, left or right of it) that gives the largest
// keys: the dialog stays in sight, whatever its place.
KeyGridLayout keyGridFor(const TouchView& v, Rect dialog, std::size_t keys, float thumb) {
  const float gap = kGapPart * std::min(v.width, v.height);
  const Point a = v.toWindow({dialog.x, dialog.y});
  const Point b = v.toWindow({dialog.x + dialog.w, dialog.y + dialog.h});
  const Rect rooms[] = {
      {gap, b.y + gap, v.width - 2 * gap, v.height - b.y - 2 * gap},
      {gap, gap, v.width - 2 * gap, a.y - 2 * gap},
      {gap, gap, a.x - 2 * gap, v.height - 2 * gap},
      {b.x + gap, gap, v.width - b.x - 2 * gap, v.height - 2 * gap},
  };
  KeyGridLayout best;
  for (const Rect& room : rooms) {
    if (room.w <= 0 || room.h <= 0) continue;
    const KeyGridLayout g = gridIn(room, keys, gap, thumb);
    if (keySize(g) > keySize(best)) best = g;
  }
  return best;
}

Rect KeyGridLayout::tab(std::size_t i, std::size_t tabs) const {
  const float w = area.w / static_cast<float>(std::max<std::size_t>(tabs, 1));
  return {area.x + w * static_cast<float>(i), area.y, w, tabHeight};
}

Rect KeyGridLayout::key(std::size_t i) const {
  const float used = keyWidth * static_cast<float>(columns);
  const float left = area.x + (area.w - used) / 2;
  const float top = area.y + tabHeight + 0.1f * keyHeight;
  return {left + keyWidth * static_cast<float>(i % columns),
          top + keyHeight * static_cast<float>(i / columns), keyWidth, keyHeight};
}

}  // namespace skarrow::ui
