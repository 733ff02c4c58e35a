#include "ui/Motion.h"

#include <algorithm>
#include <cmath>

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

bool startSlides(Screen& screen, const Timer& pace, int64_t due) {
  bool any = false;
  for (const auto& item : screen.items()) {
    ItemMotion& m = item->motion;
    const Placement now = placementOf(*item);
    if (now == m.before && item->visible == m.visibleBefore) continue;  // untouched by this firing
    const bool slides = now != m.before && item->visible && m.visibleBefore &&
                        stepLength(*item, m.seen, now) <= kLeapPixels;
    if (!slides) {
      m.slide.pace = nullptr;
      continue;
    }
    m.slide = {&pace, m.seen, now, due, pace.interval()};
    any = true;
  }
  return any;
}

}  // namespace skarrow::ui
