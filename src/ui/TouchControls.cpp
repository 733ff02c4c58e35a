#include "ui/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/App.h"
#include "ui/KeyCodes.h"
#include "ui/PadTyping.h"
#include "ui/Screen.h"

namespace skarrow::ui {
namespace {

// The arrows as bits, and the arrows each of the eight directions holds, as the keys would.
constexpr unsigned kUp = 1, kRight = 2, kDown = 4, kLeft = 8;
constexpr unsigned kArrowsOf[8] = {kUp,   kUp | kRight,  kRight, kDown | kRight,
                                   kDown, kDown | kLeft, kLeft,  kUp | kLeft};
constexpr struct {
  unsigned bit;
  PlayAction action;
} kArrowActions[] = {{kUp, PlayAction::Up},
                     {kRight, PlayAction::Right},
                     {kDown, PlayAction::Down},
                     {kLeft, PlayAction::Left}};

// The key the screens hear for a button: that of its action as the player bound it; leaving is
// Esc, which always cancels a game.
int keyOf(const App& app, TouchButton b) {
  switch (b) {
    case TouchButton::Shoot:
      return app.controls().keyOf(PlayAction::Shoot);
    case TouchButton::Zap:
      return app.controls().keyOf(PlayAction::Zap);
    case TouchButton::Pause:
      return app.controls().keyOf(PlayAction::Pause);
    case TouchButton::Leave:
      return keys::kEscape;
  }
  return 0;
}

// A finger lands on a control a little beyond its drawn edge: thumbs are wide.
constexpr float kStickReach = 1.35f;
constexpr float kButtonReach = 1.2f;

// A screen that waits for a key and has nothing to click: a tap is its Space.
bool waitsForKey(const Screen& s) {
  return !s.pad.play && !s.pad.typing.field && PadControl::commandsOf(s).empty();
}

bool clickableAt(const Screen& s, Point desktop) {
  const Item* item = s.itemAt(desktop.x - s.position().x, desktop.y - s.position().y);
  return item && item->onClick;
}

float distanceTo(const Rect& r, Point p) {
  const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
  const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
  return std::hypot(dx, dy);
}

Rect circleBox(const Circle& c, float reach) {
  const float r = c.radius * reach;
  return {c.centre.x - r, c.centre.y - r, 2 * r, 2 * r};
}

std::string tabLabel(const std::string& group) {
  std::string label;
  int n = 0;
  for (const std::string& c : charactersOf(group)) {
    if (c == " ") continue;
    label += c;
    if (++n == 3) break;
  }
  return label;
}

}  // namespace

TouchControls::TouchControls(App& app) : app_(app) {}

Screen* TouchControls::playScreen() const {
  Screen* s = app_.activeScreen();
  return s && s->pad.play ? s : nullptr;
}

Screen* TouchControls::typingScreen() const {
  Screen* s = app_.activeScreen();
  return s && s->pad.typing.field && !s->pad.typing.groups.empty() ? s : nullptr;
}

bool TouchControls::showsPlayControls() const { return used_ && !view_.empty() && playScreen(); }
bool TouchControls::showsKeyGrid() const { return used_ && !view_.empty() && typingScreen(); }

std::optional<Point> TouchControls::stickFinger() const {
  for (const Finger& f : fingers_)
    if (f.role == Role::Stick) return f.at;
  return std::nullopt;
}

TouchControls::Finger* TouchControls::find(std::int64_t id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

std::optional<TouchControls::Grid> TouchControls::grid() const {
  const Screen* s = showsKeyGrid() ? typingScreen() : nullptr;
  if (!s) return std::nullopt;
  Grid g;
  const std::vector<std::string>& groups = s->pad.typing.groups;
  std::size_t most = 0;
  for (const std::string& group : groups) {
    g.tabs.push_back(tabLabel(group));
    most = std::max(most, charactersOf(group).size());
  }
  g.page = pageOf_ == s ? std::min(page_, groups.size() - 1) : 0;
  g.keys = charactersOf(groups[g.page]);
  g.keys.push_back(kBackspaceLabel);
  g.layout = keyGridFor(view_,
                        {s->position().x, s->position().y, static_cast<float>(s->width()),
                         static_cast<float>(s->height())},
                        most + 1, kThumbPoints * view_.pixelsPerPoint);
  for (const Finger& f : fingers_) {
    if (f.role == Role::Key) g.pressedKey = f.index;
    if (f.role == Role::Tab) g.pressedTab = f.index;
  }
  if (g.tabs.size() < 2) g.tabs.clear();  // one group needs no pages
  return g;
}

int TouchControls::keyAt(Point at, const Grid& grid, Role& role) const {
  for (std::size_t i = 0; i < grid.tabs.size(); ++i)
    if (grid.layout.tab(i, grid.tabs.size()).contains(at.x, at.y)) {
      role = Role::Tab;
      return static_cast<int>(i);
    }
  for (std::size_t i = 0; i < grid.keys.size(); ++i)
    if (grid.layout.key(i).contains(at.x, at.y)) {
      role = Role::Key;
      return static_cast<int>(i);
    }
  return -1;
}

void TouchControls::fingerDown(std::int64_t id, float x, float y) {
  InputLog::From from(app_.inputLog(), InputSource::Touch);
  if (view_.empty() || find(id)) return;
  used_ = true;
  fingers_.push_back({id, Role::Idle, 0, toWindow(x, y)});
  Finger& f = fingers_.back();
  if (guarding()) {
    // A thumb still tapping in its rhythm keeps the guard up until it pauses; one that stays
    // down on a control of play takes it once the guard is over and it moves.
    f.waiting = true;
    if (!playScreen()) shownAt_ = app_.now();
  } else {
    startFinger(f);
  }
  refresh();
}

bool TouchControls::guarding() const { return app_.now() - shownAt_ < kGuardMs; }

void TouchControls::afterEvent() {
  const Screen* s = app_.activeScreen();
  const bool grid = typingScreen() != nullptr, play = playScreen() != nullptr;
  if (s == shownScreen_ && grid == shownGrid_ && play == shownPlay_) return;
  shownScreen_ = s;
  shownGrid_ = grid;
  shownPlay_ = play;
  // The first screens of all come before any finger could be down.
  shownAt_ = seenAny_ ? app_.now() : std::numeric_limits<std::int64_t>::min() / 2;
  seenAny_ = true;
  lit_ = nullptr;
  // What fingers down now meant was for what was there before; a held control of play still
  // lets go of its key when its finger lifts.
  for (Finger& f : fingers_) {
    if (f.role == Role::Tap || f.role == Role::Key || f.role == Role::Tab) f.role = Role::Idle;
    f.waiting = false;
  }
}

Rect TouchControls::areaOf(const Screen& s, const Item& c) const {
  const Point a = view_.toWindow({s.position().x + c.left, s.position().y + c.top});
  const Point b =
      view_.toWindow({s.position().x + c.left + c.width, s.position().y + c.top + c.height});
  const float thumb = kThumbPoints * view_.pixelsPerPoint;
  const float w = std::max(b.x - a.x, thumb), h = std::max(b.y - a.y, thumb);
  return {(a.x + b.x - w) / 2, (a.y + b.y - h) / 2, w, h};
}

Item* TouchControls::commandAt(Point at) const {
  const Screen* s = app_.activeScreen();
  if (!s || view_.empty() || s->pad.play) return nullptr;
  Item* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (Item* c : PadControl::commandsOf(*s)) {
    if (!areaOf(*s, *c).contains(at.x, at.y)) continue;
    const Point a = view_.toWindow({s->position().x + c->left, s->position().y + c->top});
    const Point b = view_.toWindow(
        {s->position().x + c->left + c->width, s->position().y + c->top + c->height});
    const float far = distanceTo({a.x, a.y, b.x - a.x, b.y - a.y}, at);
    if (far <= nearest) nearest = far, best = c;  // a tie goes to the one made later, on top
  }
  return best;
}

// Where on the desktop a finger at `at` points: at what it touches if that takes clicks, else
// at the command whose area it is in, at its point nearest the finger (or its middle, where a
// part of it covers that point).
Point TouchControls::aim(const Screen& s, Point at) const {
  const Point d = view_.toDesktop(at);
  if (clickableAt(s, d)) return d;
  const Item* c = commandAt(at);
  if (!c) return d;
  const Point local{d.x - s.position().x, d.y - s.position().y};
  auto within = [](float v, float from, float size) {
    return std::max(from + std::min(0.5f, size / 2), std::min(v, from + size - 0.5f));
  };
  const Point inside{within(local.x, c->left, c->width), within(local.y, c->top, c->height)};
  const Point middle{c->left + c->width / 2, c->top + c->height / 2};
  for (const Point p : {inside, middle})
    if (s.itemAt(p.x, p.y) == c) return {s.position().x + p.x, s.position().y + p.y};
  return d;  // covered all over: only where it shows
}

std::vector<Rect> TouchControls::targets() const {
  std::vector<Rect> all;
  if (view_.empty()) return all;
  if (playScreen()) {
    const PlayControlsLayout l = playLayout();
    all.push_back(circleBox(l.stick, kStickReach));
    for (const Circle& b : l.buttons) all.push_back(circleBox(b, kButtonReach));
    return all;
  }
  if (std::optional<Grid> g = grid()) {
    for (std::size_t i = 0; i < g->tabs.size(); ++i)
      all.push_back(g->layout.tab(i, g->tabs.size()));
    for (std::size_t i = 0; i < g->keys.size(); ++i) all.push_back(g->layout.key(i));
  }
  if (const Screen* s = app_.activeScreen())
    for (const Item* c : PadControl::commandsOf(*s)) all.push_back(areaOf(*s, *c));
  return all;
}

// What a new finger holds: a control of play, a key of the grid, or the pointer.
void TouchControls::startFinger(Finger& f) {
  if (playScreen()) {
    const PlayControlsLayout l = playLayout();
    const bool stickFree = !stickFinger();
    if (stickFree && l.stick.reaches(f.at, kStickReach)) {
      f.role = Role::Stick;
      return steer(f.at);
    }
    for (std::size_t b = 0; b < kTouchButtons; ++b) {
      if (pressed_[b] || !l.buttons[b].reaches(f.at, kButtonReach)) continue;
      f.role = Role::Button;
      f.index = static_cast<int>(b);
      pressed_[b] = true;
      return send(true, keyOf(app_, static_cast<TouchButton>(b)));
    }
    return;  // the field itself answers no finger
  }
  if (std::optional<Grid> g = grid()) {
    Role role = Role::Idle;
    const int index = keyAt(f.at, *g, role);
    if (index >= 0) {
      f.role = role;
      f.index = index;
      return;
    }
  }
  const bool tapping = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& o) {
    return &o != &f && o.role == Role::Tap;
  });
  if (tapping) return;  // one pointer
  f.role = Role::Tap;
  const Screen* s = app_.activeScreen();
  const Point d = s ? aim(*s, f.at) : view_.toDesktop(f.at);
  app_.mouseMove(d.x, d.y);
  app_.mouseDown(d.x, d.y);
}

void TouchControls::fingerMove(std::int64_t id, float x, float y) {
  InputLog::From from(app_.inputLog(), InputSource::Touch);
  Finger* f = find(id);
  if (!f) return;
  f->at = toWindow(x, y);
  if (f->waiting && !guarding() && playScreen()) {
    f->waiting = false;
    startFinger(*f);
  }
  if (f->role == Role::Stick) {
    steer(f->at);
  } else if (f->role == Role::Tap) {
    const Screen* s = app_.activeScreen();
    const Point d = s ? aim(*s, f->at) : view_.toDesktop(f->at);
    app_.mouseMove(d.x, d.y);
  }
  refresh();
}

void TouchControls::fingerUp(std::int64_t id, float x, float y) {
  InputLog::From from(app_.inputLog(), InputSource::Touch);
  Finger* found = find(id);
  if (!found) return;
  found->at = toWindow(x, y);
  const Finger f = *found;
  fingers_.erase(fingers_.begin() + (found - fingers_.data()));
  switch (f.role) {
    case Role::Stick:
      holdArrows(0);
      break;
    case Role::Button:
      pressed_[static_cast<std::size_t>(f.index)] = false;
      send(false, keyOf(app_, static_cast<TouchButton>(f.index)));
      break;
    case Role::Tap:
      tapEnded(f);
      break;
    case Role::Key:
    case Role::Tab:
      gridKeyEnded(f);
      break;
    case Role::Idle:
      break;
  }
  refresh();
}

void TouchControls::steer(Point at) {
  const int direction = stickDirection(playLayout().stick, at);
  holdArrows(direction < 0 ? 0 : kArrowsOf[direction]);
}

// Lets go of the arrows no longer wanted before pressing the new ones, as fingers on keys do.
void TouchControls::holdArrows(unsigned arrows) {
  for (const auto& a : kArrowActions)
    if ((arrows_ & a.bit) && !(arrows & a.bit)) {
      arrows_ &= ~a.bit;
      send(false, app_.controls().keyOf(a.action));
    }
  for (const auto& a : kArrowActions)
    if (!(arrows_ & a.bit) && (arrows & a.bit)) {
      arrows_ |= a.bit;
      send(true, app_.controls().keyOf(a.action));
    }
}

void TouchControls::tapEnded(const Finger& f) {
  Screen* s = app_.activeScreen();
  const Point d = s ? aim(*s, f.at) : view_.toDesktop(f.at);
  const Item* target = s ? s->itemAt(d.x - s->position().x, d.y - s->position().y) : nullptr;
  const bool onCommand = target && target->onClick;
  // An answer that loses something is lit by the first tap and taken by the second.
  if (onCommand && s->pad.safeCommand && target != s->pad.safeCommand && target != lit_) {
    lit_ = target;
    return;
  }
  lit_ = nullptr;
  app_.mouseUp(d.x, d.y);
  // Still the screen that was tapped, and nothing of it took the tap as a click.
  if (s && s == app_.activeScreen() && !onCommand && waitsForKey(*s)) {
    const int key = s->pad.tapLeaves ? keys::kEscape : app_.controls().keyOf(PlayAction::Continue);
    send(true, key);
    send(false, key);
  }
}

void TouchControls::gridKeyEnded(const Finger& f) {
  std::optional<Grid> g = grid();
  if (!g) return;
  Role role = Role::Idle;
  if (keyAt(f.at, *g, role) != f.index || role != f.role) return;  // slid off: nothing
  if (f.role == Role::Tab) {
    page_ = static_cast<std::size_t>(f.index);
    pageOf_ = typingScreen();
    return;
  }
  const std::string& key = g->keys[static_cast<std::size_t>(f.index)];
  if (key == kBackspaceLabel) {
    send(true, keys::kBackspace);
    send(false, keys::kBackspace);
  } else {
    typeText(key);
  }
}

void TouchControls::send(bool down, int key) {
  sending_ = true;
  if (down)
    app_.keyDown(KeyEvent{key, InputSource::Touch});
  else
    app_.keyUp(KeyEvent{key, InputSource::Touch});
  sending_ = false;
}

void TouchControls::typeText(const std::string& utf8) {
  sending_ = true;
  app_.keyPress(utf8);
  sending_ = false;
}

// Every change of what a finger holds is drawn.
void TouchControls::refresh() {
  app_.dispatch([] {});
}

void TouchControls::otherInput() {
  if (sending_ || !used_) return;
  used_ = false;
  fingers_.clear();
  // The figure stops; a button held is dropped unreleased, as its release would shoot or pause.
  holdArrows(0);
  pressed_.fill(false);
}

void TouchControls::forget(const Screen& screen) {
  if (pageOf_ == &screen) pageOf_ = nullptr, page_ = 0;
  if (shownScreen_ == &screen) shownScreen_ = nullptr;
}

}  // namespace skarrow::ui
