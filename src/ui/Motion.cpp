#include "ui/Motion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/Items.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace skarrow::ui {
namespace {

float distance(float ax, float ay, float bx, float by) { return std::hypot(bx - ax, by - ay); }

float stepLength(const Item& item, const Placement& a, const Placement& b) {
  if (item.kind() != ItemKind::Line) return distance(a.left, a.top, b.left, b.top);
  return std::max(distance(a.x1, a.y1, b.x1, b.y1), distance(a.x2, a.y2, b.x2, b.y2));
}

// `to` less the part of the way not yet gone: exactly `to` at the end of the slide.
float between(float from, float to, float rest) { return to + (from - to) * rest; }

}  // namespace

bool pacesMotion(const Timer& timer) {
  return timer.interval() > 0 && timer.interval() <= kMotionPaceMs;
}

Placement placementOf(const Item& item) {
  if (item.kind() != ItemKind::Line) return {item.left, item.top};
  const auto& line = static_cast<const Line&>(item);
  return {0, 0, line.x1, line.y1, line.x2, line.y2};
}

bool slidingAt(const Item& item, double timeMs) {
  const Slide& s = item.motion.slide;
  if (!s.pace || !s.pace->enabled() || s.interval <= 0) return false;  // a stopped clock: all still
  if (timeMs >= static_cast<double>(s.start + s.interval)) return false;
  return placementOf(item) == s.to;  // moved since by something else: drawn where it is
}

Placement drawnAt(const Item& item, double timeMs) {
  if (!slidingAt(item, timeMs)) return placementOf(item);
  const Slide& s = item.motion.slide;
  const float rest = static_cast<float>(
      std::clamp(1.0 - (timeMs - static_cast<double>(s.start)) / s.interval, 0.0, 1.0));
  return {between(s.from.left, s.to.left, rest), between(s.from.top, s.to.top, rest),
          between(s.from.x1, s.to.x1, rest),     between(s.from.y1, s.to.y1, rest),
          between(s.from.x2, s.to.x2, rest),     between(s.from.y2, s.to.y2, rest)};
}

void notePlaces(Screen& screen, int64_t due) {
  for (const auto& item : screen.items()) {
    ItemMotion& m = item->motion;
    m.before = placementOf(*item);
    m.visibleBefore = item->visible;
    // Where the eye last saw it: a slide still under way starts the next one from there.
    m.seen = drawnAt(*item, static_cast<double>(due));
  }
}

namespace {

struct Offset {
  float x = 0, y = 0;
  bool operator==(const Offset&) const = default;
};

// How far an item's corner (a line's first end) went from where it was seen.
Offset offsetOf(const Item& item, const Placement& from, const Placement& to) {
  if (item.kind() != ItemKind::Line) return {to.left - from.left, to.top - from.top};
  return {to.x1 - from.x1, to.y1 - from.y1};
}

Placement shifted(const Item& item, Placement p, Offset by) {
  if (item.kind() != ItemKind::Line) {
    p.left += by.x;
    p.top += by.y;
    return p;
  }
  p.x1 += by.x;
  p.y1 += by.y;
  p.x2 += by.x;
  p.y2 += by.y;
  return p;
}

bool movedOnScreen(const Item& item) {
  const ItemMotion& m = item.motion;
  return placementOf(item) != m.before && item.visible && m.visibleBefore;
}

// The view's jump in this firing: the one offset, longer than a leap, that most moved items
// share (the whole scene brought back around the figure). None when no such offset is shared.
std::optional<Offset> sharedJump(const Screen& screen) {
  std::vector<Offset> leaps;
  for (const auto& item : screen.items()) {
    if (!movedOnScreen(*item)) continue;
    const Placement now = placementOf(*item);
    if (stepLength(*item, item->motion.seen, now) > kLeapPixels)
      leaps.push_back(offsetOf(*item, item->motion.seen, now));
  }
  std::optional<Offset> best;
  size_t bestCount = 1;  // shared by at least two
  for (const Offset& o : leaps) {
    const auto count = static_cast<size_t>(std::count(leaps.begin(), leaps.end(), o));
    if (count > bestCount) {
      best = o;
      bestCount = count;
    }
  }
  return best;
}

}  // namespace

bool startSlides(Screen& screen, const Timer& pace, int64_t due) {
  const std::optional<Offset> jump = sharedJump(screen);
  bool any = false;
  for (const auto& item : screen.items()) {
    ItemMotion& m = item->motion;
    const Placement now = placementOf(*item);
    if (now == m.before && item->visible == m.visibleBefore) continue;  // untouched by this firing
    std::optional<Placement> from;
    if (movedOnScreen(*item)) {
      // A step of its own slides; on top of the view's jump, only what goes beyond the jump.
      if (stepLength(*item, m.seen, now) <= kLeapPixels)
        from = m.seen;
      else if (jump && shifted(*item, m.seen, *jump) != now &&
               stepLength(*item, shifted(*item, m.seen, *jump), now) <= kLeapPixels)
        from = shifted(*item, m.seen, *jump);
    }
    if (!from) {
      m.slide.pace = nullptr;
      continue;
    }
    m.slide = {&pace, *from, now, due, pace.interval()};
    any = true;
  }
  return any;
}

}  // namespace skarrow::ui
