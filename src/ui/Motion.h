#pragma once
#include <cstdint>

namespace skarrow::ui {

class Item;
class Screen;
class Timer;

// Where an item stands: the corner of its box, or for a line its two ends.
struct Placement {
  float left = 0, top = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Placement&) const = default;
};

// The last step an item took at a timer of the animation's rate: between two firings of that
// timer the item may be drawn on its way from `from` to `to`.
struct Slide {
  const Timer* pace = nullptr;  // none: the item is drawn where it stands
  Placement from, to;
  int64_t start = 0;  // the due time of the firing that moved it
  int interval = 0;
};

// What an item keeps about its motion: its slide, and where it stood and was seen when its
// screen's pacing timer last began to fire.
struct ItemMotion {
  Slide slide;
  Placement before, seen;
  bool visibleBefore = false;
};

// Timers this frequent move things continuously (the game clock, the points popup, the credits);
// a slower timer steps a sequence and its changes are drawn at once.
inline constexpr int kMotionPaceMs = 50;
// A step longer than this in one firing is a jump (an item placed or parked, the view brought
// back around the figure in one go): drawn at once, never slid across the screen.
inline constexpr float kLeapPixels = 48;

bool pacesMotion(const Timer& timer);
Placement placementOf(const Item& item);
// Where `item` is drawn at `timeMs`: where it stands, unless it is still on its way there.
Placement drawnAt(const Item& item, double timeMs);
// True while `item` is drawn anywhere but where it stands.
bool slidingAt(const Item& item, double timeMs);

// Around one firing of a pacing timer of `screen`, due at `due`: before it, every item's place
// is noted; after it, every item the firing moved slides there from where it was drawn. Items
// shown, hidden or leaping in that firing do not slide. True when something slides.
void notePlaces(Screen& screen, int64_t due);
bool startSlides(Screen& screen, const Timer& pace, int64_t due);

}  // namespace skarrow::ui
