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

float whole(float v) { return std::nearbyint(v); }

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

Placement wholePixels(const Placement& p) {
  return {whole(p.left), whole(p.top), whole(p.x1), whole(p.y1), whole(p.x2), whole(p.y2)};
}

Placement drawnAt(const Item& item, double timeMs) {
  if (!slidingAt(item, timeMs)) return placementOf(item);
  const Slide& s = item.motion.slide;
  const Placement from = wholePixels(s.from), to = wholePixels(s.to);
  const float rest = static_cast<float>(
      std::clamp(1.0 - (timeMs - static_cast<double>(s.start)) / s.interval, 0.0, 1.0));
  return {between(from.left, to.left, rest), between(from.top, to.top, rest),
          between(from.x1, to.x1, rest),     between(from.y1, to.y1, rest),
          between(from.x2, to.x2, rest),     between(from.y2, to.y2, rest)};
}

void notePlaces(Screen& screen, int64_t due) {
  for (const auto& item : screen.items()) {
    ItemMotion& m = item->motion;
    m.visibleBefore = item->visible;
    m.placedAnew = false;
    if (!item->visible) continue;  // shown by the firing or not at all: it does not slide
    m.before = placementOf(*item);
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

// Moved by the firing and drawable on its way (picture boxes are drawn where they stand).
bool movedOnScreen(const Item& item) {
  const ItemMotion& m = item.motion;
  return placementOf(item) != m.before && item.visible && m.visibleBefore && !m.placedAnew &&
         item.kind() != ItemKind::PictureBox;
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
  // Sorted, equal offsets stand together: one pass counts each run.
  std::sort(leaps.begin(), leaps.end(), [](const Offset& a, const Offset& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  std::optional<Offset> best;
  size_t bestCount = 1;  // shared by at least two
  for (size_t i = 0; i < leaps.size();) {
    size_t j = i + 1;
    while (j < leaps.size() && leaps[j] == leaps[i]) ++j;
    if (j - i > bestCount) {
      best = leaps[i];
      bestCount = j - i;
    }
    i = j;
  }
  return best;
}

}  // namespace

bool startSlides(Screen& screen, const Timer& pace, int64_t due) {
  const std::optional<Offset> jump = sharedJump(screen);
  bool any = false;
  for (const auto& item : screen.items()) {
    ItemMotion& m = item->motion;
    if (!m.visibleBefore) {
      if (item->visible) m.slide.pace = nullptr;  // shown in this firing: drawn where it stands
      continue;
    }
    const Placement now = placementOf(*item);
    if (now == m.before && item->visible == m.visibleBefore) continue;  // untouched by this firing
    std::optional<Placement> from;
    if (movedOnScreen(*item)) {
      // A step of its own slides; on top of the view's jump, only what goes beyond the jump.
      if (!jump || stepLength(*item, m.seen, now) <= kLeapPixels)
        from = m.seen;
      else if (shifted(*item, m.seen, *jump) != now)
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
