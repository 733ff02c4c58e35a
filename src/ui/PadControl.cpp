#include "ui/PadControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/App.h"
#include "ui/KeyCodes.h"
#include "ui/PadTyping.h"
#include "ui/PlayControls.h"
#include "ui/Screen.h"

namespace skarrow::ui {
namespace {

// A held direction moves again after a pause, then briskly, as a held key repeats.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatMs = 90;
// Bites come every tick while a Vorlak holds on: the pad pulses rather than buzzes.
constexpr int kBiteGapMs = 400;
constexpr float kBiteStrength = 0.25f;
constexpr int kBiteMs = 120;
constexpr float kZapStrength = 0.5f;
constexpr int kZapMs = 200;
// Off a line, a command counts this much more far away than along it.
constexpr float kAcrossWeight = 2;
constexpr float kCone = 0.75f;

const char* const kFrameName = "shpPadFocus";

bool isDirection(PadButton b) {
  return b == PadButton::Up || b == PadButton::Down || b == PadButton::Left ||
         b == PadButton::Right;
}

Point centreOf(const Item& item) {
  return {item.left + item.width / 2, item.top + item.height / 2};
}

bool clickable(const Item& item) {
  return item.visible && item.onClick && item.takesPointer() && item.width > 0 && item.height > 0;
}

// The key a button stands for on a screen without commands. In play: the key of the action of
// play it is bound to, and Back is Esc (cancel). Elsewhere the directions are arrows, the button
// that goes on (A) and Start give the key that goes on (Space), X is Enter, Back Esc, and B Esc
// where a thumb slipping ends nothing.
int keyFor(PadButton b, const PadSetup& setup, const PlayControls& controls) {
  namespace k = keys;
  if (setup.play) {
    if (const auto action = controls.actionOfButton(b)) return controls.keyOf(*action);
    return b == PadButton::Back ? k::kEscape : 0;
  }
  if (b == controls.buttonOf(PlayAction::Continue) || b == PadButton::Start)
    return controls.keyOf(PlayAction::Continue);
  switch (b) {
    case PadButton::Up:
      return k::kUp;
    case PadButton::Down:
      return k::kDown;
    case PadButton::Left:
      return k::kLeft;
    case PadButton::Right:
      return k::kRight;
    case PadButton::West:
      return k::kEnter;
    case PadButton::Back:
      return k::kEscape;
    case PadButton::East:
      return setup.escapeLeaves ? 0 : k::kEscape;
    default:
      return 0;
  }
}

// Along and across a direction: how far `to` lies from `from` that way and off it.
struct Reach {
  float along, across;
};
Reach reach(Point from, Point to, PadButton direction) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  switch (direction) {
    case PadButton::Up:
      return {-dy, std::abs(dx)};
    case PadButton::Down:
      return {dy, std::abs(dx)};
    case PadButton::Left:
      return {-dx, std::abs(dy)};
    default:
      return {dx, std::abs(dy)};
  }
}

// The nearest command the way of `direction` from `from`, or none. Within the cone a command
// lies at most three quarters as far off the way as along it, so a step never goes sideways.
Item* nearestTowards(const std::vector<Item*>& commands, const Item* current, Point from,
                     PadButton direction, bool cone) {
  Item* best = nullptr;
  float bestScore = 0;
  for (Item* c : commands) {
    if (c == current) continue;
    const Reach r = reach(from, centreOf(*c), direction);
    if (r.along < 0.5f || (cone && r.across > kCone * r.along)) continue;
    const float score = r.along + kAcrossWeight * r.across;
    if (!best || score < bestScore) best = c, bestScore = score;
  }
  return best;
}

// The keyboard's arrows as the pad's directions.
PadButton arrowButton(int key) {
  switch (key) {
    case keys::kUp:
      return PadButton::Up;
    case keys::kDown:
      return PadButton::Down;
    case keys::kLeft:
      return PadButton::Left;
    default:
      return PadButton::Right;
  }
}

bool isArrow(int key) {
  return key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight;
}

// Shift may be let go before Tab, or pressed while it is held: both are one Tab key.
int heldKey(int key) { return key == keys::kBackTab ? keys::kTab : key; }

bool contains(const std::vector<int>& held, int key) {
  return std::find(held.begin(), held.end(), key) != held.end();
}

bool drop(std::vector<int>& held, int key) {
  auto it = std::find(held.begin(), held.end(), key);
  if (it == held.end()) return false;
  held.erase(it);
  return true;
}

}  // namespace

PadControl::PadControl(App& app) : app_(app), repeat_(app, "tmrPadRepeat", kRepeatDelayMs, false) {
  repeat_.onTick = [this] { repeatTick(); };
}

std::vector<Item*> PadControl::commandsOf(const Screen& screen) {
  std::vector<Item*> all;
  for (const auto& item : screen.items())
    if (clickable(*item)) all.push_back(item.get());
  std::vector<Item*> commands;
  for (Item* item : all) {
    const Point c = centreOf(*item);
    const bool part = std::any_of(all.begin(), all.end(), [&](const Item* outer) {
      return outer != item && outer->width * outer->height > item->width * item->height &&
             outer->bounds().contains(c.x, c.y);
    });
    if (!part) commands.push_back(item);
  }
  return commands;
}

bool PadControl::inPlay() const {
  const Screen* screen = app_.activeScreen();
  return screen && screen->pad.play;
}

PadControl::Mode PadControl::modeOf(const Screen& screen) const {
  if (screen.pad.typing.field) return Mode::Typing;
  if (!screen.pad.play && !commandsOf(screen).empty()) return Mode::Focus;
  return Mode::Keys;
}

void PadControl::press(PadButton button) {
  if (app_.divertInput(InputKind::PadPress, static_cast<int>(button))) return;
  app_.inputLog().note(app_.now(), InputKind::PadPress, static_cast<int32_t>(button));
  InputLog::Inside inside(app_.inputLog());
  app_.touch().otherInput();
  Screen* screen = app_.activeScreen();
  if (!screen) return;
  const bool revealing = !inUse_;
  inUse_ = true;
  if (screen->pad.capture) return app_.dispatch([&] { screen->pad.capture(button); });
  const Mode mode = modeOf(*screen);
  if (mode == Mode::Keys) {
    if (int key = keyFor(button, screen->pad, app_.controls())) pressKey(button, key);
    return;
  }
  // The first touch of what moves or presses the focus only shows where it stands.
  if (revealing && (isDirection(button) || button == PadButton::South)) return app_.dispatch([] {});
  if (isDirection(button)) {
    app_.dispatch([&] { pressDirection(button, false); });
    repeating_ = button;
    repeat_.setInterval(kRepeatDelayMs);
    repeat_.start();
    return;
  }
  if (mode == Mode::Typing) {
    switch (button) {
      case PadButton::South:
        return app_.dispatch([&] { typeOffered(*screen); });
      case PadButton::East:
        return pressKey(button, keys::kBackspace);
      case PadButton::Start:
        return pressKey(button, keys::kEnter);
      case PadButton::Back:
        return pressKey(button, keys::kEscape);
      case PadButton::LeftShoulder:
        return app_.dispatch([&] { offerGroup(*screen, -1); });
      case PadButton::RightShoulder:
        return app_.dispatch([&] { offerGroup(*screen, 1); });
      default:
        return;
    }
  }
  switch (button) {
    case PadButton::South:
      pressing_ = screen->pad.focus;
      pressingOn_ = screen;
      return;
    case PadButton::East:
      if (screen->pad.escapeLeaves) return;  // B backs out of things; here Esc would leave
      return pressKey(button, keys::kEscape);
    case PadButton::Back:
      return pressKey(button, keys::kEscape);
    case PadButton::Start:
      return pressKey(button, keys::kEnter);
    default:
      return;
  }
}

void PadControl::pressKey(PadButton button, int key) {
  heldKeys_[static_cast<size_t>(button)] = key;
  app_.keyDown(KeyEvent{key, InputSource::Pad});
}

// Runs inside an event: the first press of a direction, or its repeat.
void PadControl::pressDirection(PadButton button, bool repeated) {
  Screen* screen = app_.activeScreen();
  if (!screen) return;
  switch (modeOf(*screen)) {
    case Mode::Focus:
      return moveFocus(*screen, button);
    case Mode::Typing:
      if (button == PadButton::Up) return offerNext(*screen, 1);
      if (button == PadButton::Down) return offerNext(*screen, -1);
      if (button == PadButton::Right) return typeOffered(*screen);
      if (!repeated) heldKeys_[static_cast<size_t>(button)] = keys::kBackspace;
      return app_.asKey(KeyEvent{keys::kBackspace, InputSource::Pad, repeated},
                        [&] { screen->keyDown(keys::kBackspace); });
    case Mode::Keys:
      return;
  }
}

void PadControl::repeatTick() {
  repeat_.setInterval(kRepeatMs);
  pressDirection(repeating_, true);
}

void PadControl::release(PadButton button) {
  if (app_.divertInput(InputKind::PadRelease, static_cast<int>(button))) return;
  app_.inputLog().note(app_.now(), InputKind::PadRelease, static_cast<int32_t>(button));
  InputLog::Inside inside(app_.inputLog());
  if (button == repeating_) repeat_.stop();
  int& key = heldKeys_[static_cast<size_t>(button)];
  if (key) {
    const int up = key;
    key = 0;
    return app_.keyUp(KeyEvent{up, InputSource::Pad});
  }
  if (button == PadButton::South) pressWhereHeld(false);
}

void PadControl::pressWhereHeld(bool keyEvent) {
  if (!pressing_) return;
  Item* item = pressing_;
  Screen* on = pressingOn_;
  pressing_ = nullptr;
  pressingOn_ = nullptr;
  // Pressed on release, as keys are, and only where it went down.
  Screen* screen = app_.activeScreen();
  if (!screen || screen != on || screen->pad.focus != item) return;
  const std::vector<Item*> commands = commandsOf(*screen);
  if (std::find(commands.begin(), commands.end(), item) == commands.end()) return;
  // Inside a key's event already; a pad's release comes from outside every event.
  if (keyEvent) return item->onClick();
  app_.dispatch([item] { item->onClick(); });
}

bool PadControl::keyDown(int key) {
  const int held = heldKey(key);
  const bool fresh = !contains(keysDown_, held);
  if (fresh) keysDown_.push_back(held);
  Screen* screen = app_.activeScreen();
  if (!screen || screen->pad.capture || modeOf(*screen) != Mode::Focus) return false;
  if (held != keys::kTab && held != keys::kSpace && !isArrow(key)) return false;
  if (!fresh && !contains(keysTaken_, held)) return false;  // held since before: the screen's
  if (key == keys::kSpace) {
    if (!inUse_) return false;  // no focus shows: Space means what it always meant here
    if (fresh) keysTaken_.push_back(held);
    pressing_ = screen->pad.focus;
    pressingOn_ = screen;
    return true;
  }
  if (fresh) keysTaken_.push_back(held);
  if (!inUse_) {
    inUse_ = true;  // the first key only shows where the focus stands
    return true;
  }
  if (isArrow(key))
    moveFocus(*screen, arrowButton(key));
  else
    stepFocus(*screen, key == keys::kTab ? 1 : -1);
  return true;
}

bool PadControl::keyUp(int key) {
  const int held = heldKey(key);
  drop(keysDown_, held);
  if (!drop(keysTaken_, held)) return false;
  if (held == keys::kSpace) pressWhereHeld(true);
  return true;
}

void PadControl::forgetKeys() {
  keysDown_.clear();
  keysTaken_.clear();
}

void PadControl::forgetHeld() {
  app_.inputLog().note(app_.now(), InputKind::PadForget);
  InputLog::Inside inside(app_.inputLog());
  heldKeys_.fill(0);
  pressing_ = nullptr;
  pressingOn_ = nullptr;
  repeat_.stop();
}

void PadControl::forget(const Screen& screen) {
  if (shownOn_ == &screen) shownOn_ = nullptr;
  if (pressingOn_ == &screen) pressing_ = nullptr, pressingOn_ = nullptr;
  if (rumblingFor_ == &screen) {
    rumblingFor_ = nullptr;
    if (haptics_) haptics_->stopRumble();
  }
}

void PadControl::rumble(Rumble kind) {
  if (!haptics_) return;
  if (kind == Rumble::Bite) {
    if (lastBite_ >= 0 && app_.now() - lastBite_ < kBiteGapMs) return;
    lastBite_ = app_.now();
    haptics_->rumble(kBiteStrength, kBiteMs);
  } else {
    haptics_->rumble(kZapStrength, kZapMs);
  }
  rumblingFor_ = app_.activeScreen();
}

void PadControl::pointerUsed() {
  if (!inUse_) return;
  inUse_ = false;
  repeat_.stop();
  Screen* screen = app_.activeScreen();
  shownOn_ = nullptr;
  if (!screen) return;
  if (Item* frame = screen->findItem(kFrameName)) frame->visible = false;
  hideOffered(*screen);
  if (screen->pad.focus) screen->mouseMoveBackground();
}

void PadControl::afterEvent() {
  Screen* screen = app_.activeScreen();
  if (rumblingFor_ && screen != rumblingFor_) {
    rumblingFor_ = nullptr;
    if (haptics_) haptics_->stopRumble();
  }
  if (!inUse_ || !screen) return;
  shownOn_ = screen;
  switch (modeOf(*screen)) {
    case Mode::Focus: {
      // Every event: the screen may have put its commands at rest, or hidden the focused one.
      const std::vector<Item*> commands = commandsOf(*screen);
      Item* focus = screen->pad.focus;
      if (focus && std::find(commands.begin(), commands.end(), focus) == commands.end()) {
        const Point was = centreOf(*focus);
        focus = *std::min_element(commands.begin(), commands.end(), [&](Item* a, Item* b) {
          const Point pa = centreOf(*a), pb = centreOf(*b);
          return std::hypot(pa.x - was.x, pa.y - was.y) < std::hypot(pb.x - was.x, pb.y - was.y);
        });
      }
      if (!focus) {
        Item* preferred =
            screen->pad.safeCommand ? screen->pad.safeCommand : screen->pad.defaultCommand;
        const bool usable =
            preferred && std::find(commands.begin(), commands.end(), preferred) != commands.end();
        // Else the first in reading order: the top line, then the left.
        focus = usable ? preferred
                       : *std::min_element(commands.begin(), commands.end(), [](Item* a, Item* b) {
                           const Point pa = centreOf(*a), pb = centreOf(*b);
                           return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
                         });
      }
      return showFocus(*screen, focus);
    }
    case Mode::Typing:
      return showOffered(*screen, app_.metrics());
    case Mode::Keys:
      if (Item* frame = screen->findItem(kFrameName)) frame->visible = false;
      return;
  }
}

// The focused command looks as it does under the pointer: the screen's own hover look. An item
// without one (an option, a volume step) gets a gold frame.
void PadControl::showFocus(Screen& screen, Item* target) {
  screen.pad.focus = target;
  screen.mouseMoveBackground();
  auto* frame = static_cast<Shape*>(screen.findItem(kFrameName));
  if (target->onMouseMove) {
    target->onMouseMove();
    if (frame) frame->visible = false;
    return;
  }
  if (!frame) {
    frame = &screen.addShape(kFrameName, ShapeKind::Rectangle, {});
    frame->borderColor = colors::kGold;
  }
  frame->left = std::round(target->left) - 3;
  frame->top = std::round(target->top) - 2;
  frame->width = std::round(target->width) + 6;
  frame->height = std::round(target->height) + 4;
  frame->visible = true;
}

// Tab's order: the order the screen made its commands in, round from the last to the first.
void PadControl::stepFocus(Screen& screen, int by) {
  const std::vector<Item*> commands = commandsOf(screen);
  auto at = std::find(commands.begin(), commands.end(), screen.pad.focus);
  if (at == commands.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(commands.size());
  showFocus(screen, commands[static_cast<size_t>(((at - commands.begin()) + by + count) % count)]);
}

void PadControl::moveFocus(Screen& screen, PadButton direction) {
  const std::vector<Item*> commands = commandsOf(screen);
  Item* current = screen.pad.focus;
  if (commands.empty() || !current) return;
  Point from = centreOf(*current);
  Item* next = nearestTowards(commands, current, from, direction, true);
  if (!next) {
    // Round to the far side: come in again from just beyond the last command that way.
    const bool vertical = direction == PadButton::Up || direction == PadButton::Down;
    const bool forward = direction == PadButton::Down || direction == PadButton::Right;
    float edge = forward ? 1e9f : -1e9f;
    for (Item* c : commands) {
      const Point p = centreOf(*c);
      const float v = vertical ? p.y : p.x;
      edge = forward ? std::min(edge, v) : std::max(edge, v);
    }
    (vertical ? from.y : from.x) = edge + (forward ? -1.0f : 1.0f);
    next = nearestTowards(commands, current, from, direction, false);
  }
  if (next) showFocus(screen, next);
}

}  // namespace skarrow::ui
