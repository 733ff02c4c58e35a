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
  bool placedAnew = false;  // put somewhere new in this firing: drawn there at once
};

// Timers this frequent move things continuously (the game clock, the points popup, the credits);
// a slower timer steps a sequence and its changes are drawn at once.
inline constexpr int kMotionPaceMs = 50;
// The view brought back around the figure in one go moves most of the scene by one offset
// longer than this: that shared jump is drawn at once, never slid across the screen.
inline constexpr float kLeapPixels = 48;

bool pacesMotion(const Timer& timer);
Placement placementOf(const Item& item);
// Where `item` is drawn at `timeMs`: where it stands, unless it is still on its way there. On
// its way it goes in a straight line between its two places rounded to whole pixels, as an item
// standing still is drawn, so both ends of a slide are the frames of the ticks themselves.
Placement drawnAt(const Item& item, double timeMs);
// True while `item` is drawn anywhere but where it stands.
bool slidingAt(const Item& item, double timeMs);

// An item's place on whole pixels, as it is drawn when it stands still.
Placement wholePixels(const Placement& p);

// Around one firing of a pacing timer of `screen`, due at `due`: before it, every visible item's
// place is noted; after it, every item the firing moved slides there from where it was drawn.
// Items shown, hidden or placed anew (`Item::placeAnew`) in that firing do not slide, nor does
// the view's jump. True when something slides.
void notePlaces(Screen& screen, int64_t due);
bool startSlides(Screen& screen, const Timer& pace, int64_t due);

}  // namespace skarrow::ui
