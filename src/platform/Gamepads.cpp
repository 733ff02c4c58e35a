#include "platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

using ui::PadButton;

constexpr int kNoButton = 100;
constexpr int kSouth = static_cast<int>(PadButton::South);
constexpr int kEast = static_cast<int>(PadButton::East);

constexpr PadButton kDirections[4] = {PadButton::Up, PadButton::Down, PadButton::Left,
                                      PadButton::Right};

// The pad button of an SDL controller button that the game uses; the directions are -1 - index.
int buttonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return static_cast<int>(PadButton::South);
    case SDL_CONTROLLER_BUTTON_B:
      return static_cast<int>(PadButton::East);
    case SDL_CONTROLLER_BUTTON_X:
      return static_cast<int>(PadButton::West);
    case SDL_CONTROLLER_BUTTON_Y:
      return static_cast<int>(PadButton::North);
    case SDL_CONTROLLER_BUTTON_START:
      return static_cast<int>(PadButton::Start);
    case SDL_CONTROLLER_BUTTON_BACK:
      return static_cast<int>(PadButton::Back);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return static_cast<int>(PadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return static_cast<int>(PadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return -1;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return -2;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return -3;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return -4;
    default:
      return kNoButton;
  }
}

}  // namespace

std::filesystem::path mappingFileIn(const std::filesystem::path& recordsFolder) {
  return recordsFolder / "gamecontrollerdb.txt";
}

Gamepads::Gamepads(ui::App& app) : app_(app) { pressedAs_.fill(kNoButton); }

Gamepads::~Gamepads() {
  waking_.reset();
  if (app_.pad().haptics() == this) app_.pad().setHaptics(nullptr);
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start(const std::filesystem::path& mappingFile) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  // SDL itself has read its database and SDL_GAMECONTROLLERCONFIG; lines it cannot use in the
  // player's file are skipped.
  std::error_code error;
  if (!mappingFile.empty() && std::filesystem::is_regular_file(mappingFile, error))
    SDL_GameControllerAddMappingsFromFile(utf8Of(mappingFile).c_str());
  // No joystick events: SDL then sleeps with the loop instead of polling, and the pads are read
  // when it wakes.
  SDL_JoystickEventState(SDL_IGNORE);
  SDL_GameControllerEventState(SDL_IGNORE);
  waking_ = startPadWaking();
  app_.pad().setHaptics(this);
  update();
  return true;
}

bool Gamepads::update() {
  if (!started_) return false;
  SDL_GameControllerUpdate();
  bool changed = false;
  for (size_t i = pads_.size(); i-- > 0;)
    if (!SDL_GameControllerGetAttached(pads_[i].controller)) {
      remove(pads_[i].id);
      changed = true;
    }
  // A pad already open is known by its id; only a new one is looked up in SDL's mapping database
  // (a walk through its two thousand lines, the greater part of a read's cost).
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (!find(SDL_JoystickGetDeviceInstanceID(i)) && SDL_IsGameController(i)) {
      open(i);
      changed = true;
    }
  // The pad in use first, so that another one pressed at the same moment takes over after it.
  std::vector<SDL_JoystickID> order;
  if (find(active_)) order.push_back(active_);
  for (const Pad& pad : pads_)
    if (pad.id != active_) order.push_back(pad.id);
  for (SDL_JoystickID id : order) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      Pad* pad = find(id);
      const bool down =
          SDL_GameControllerGetButton(pad->controller, static_cast<SDL_GameControllerButton>(b));
      if (down == pad->buttons[static_cast<size_t>(b)]) continue;
      pad->buttons[static_cast<size_t>(b)] = down;
      button(id, b, down);
      changed = true;
    }
    Pad* pad = find(id);
    const std::array<Sint16, 2> stick = {
        SDL_GameControllerGetAxis(pad->controller, SDL_CONTROLLER_AXIS_LEFTX),
        SDL_GameControllerGetAxis(pad->controller, SDL_CONTROLLER_AXIS_LEFTY)};
    if (stick == pad->stick) continue;
    pad->stick = stick;
    tilt(id, stick[0], stick[1]);
    changed = true;
  }
  return changed;
}

int Gamepads::waitLimitMs() const {
  if (!started_) return -1;
  if (readEveryMs_ > 0 && !pads_.empty()) return readEveryMs_;
  for (const Pad& pad : pads_)
    if (!pad.watched) return kReadUnwatchedMs;
  // A pad plugged in is found when the loop wakes: on a screen where nothing else wakes it
  // (an intro, the shop, a question), at least this often.
  return kLookForPadsMs;
}

bool Gamepads::take(const SDL_Event& event) {
  if (isWake(event)) return true;
  return event.type >= SDL_JOYAXISMOTION && event.type < SDL_FINGERDOWN;
}

void Gamepads::wake() const {
  if (!wakeEvent()) return;
  SDL_Event event{};
  event.type = wakeEvent();
  SDL_PushEvent(&event);
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

void Gamepads::open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;  // no mapping after all, or it went again: ignored
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (find(id)) {
    SDL_GameControllerClose(controller);  // already ours: opening again only counted it twice
    return;
  }
  const char* path = SDL_GameControllerPath(controller);
  // Without a way to wake the loop no pad counts as watched: it is read as SDL would read it.
  const bool watched = wakeEvent() != 0 &&
                       (waking_->watchable(path) ||
                        SDL_JoystickIsVirtual(deviceIndex));  // virtual: its mover wakes the loop
  Pad pad{controller, id, watched};
  // What is held already when it comes counts from here on: no press without its start.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    pad.buttons[static_cast<size_t>(b)] =
        SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b));
  pads_.push_back(pad);
  if (active_ < 0) active_ = id;
  watchPads();
}

void Gamepads::watchPads() {
  if (!waking_) return;
  std::vector<const char*> paths;
  for (const Pad& pad : pads_) paths.push_back(SDL_GameControllerPath(pad.controller));
  if (!waking_->watch(paths))
    for (Pad& pad : pads_) pad.watched = false;
}

void Gamepads::remove(SDL_JoystickID id) {
  Pad* pad = find(id);
  if (!pad) return;
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pads_.begin() + (pad - pads_.data()));
  watchPads();
  if (id != active_) return;
  // What the pad held will never be seen released: forget it, and let the screens stop as they
  // do when the window loses the keyboard (play pauses).
  down_.fill(false);
  dpad_.fill(false);
  stick_.fill(false);
  app_.pad().forgetHeld();
  active_ = pads_.empty() ? -1 : pads_.front().id;
  app_.focusLost();
}

bool Gamepads::use(SDL_JoystickID id) {
  if (id == active_) return true;
  if (!find(id)) return false;
  releaseAll();
  active_ = id;
  return true;
}

// The directions are let go, so the figure stops; a button still held is forgotten rather than
// released, since a release is what shoots or presses.
void Gamepads::releaseAll() {
  for (int d = 0; d < 4; ++d) {
    setDirection(d, false, false);
    setDirection(d, true, false);
  }
  app_.pad().forgetHeld();
  down_.fill(false);
}

// With A and B swapped (the other layout's pads), SDL's A is the game's East and B its South. A
// button is let go as what it was pressed as, even if the layout changed while it was held.
void Gamepads::button(SDL_JoystickID id, int sdlButton, bool down) {
  int& pressedAs = pressedAs_[static_cast<size_t>(sdlButton)];
  int mapped = pressedAs;
  if (down || mapped == kNoButton) {
    mapped = buttonOf(static_cast<Uint8>(sdlButton));
    if (app_.controls().swapAB && (mapped == kSouth || mapped == kEast))
      mapped = mapped == kSouth ? kEast : kSouth;
  }
  pressedAs = down ? mapped : kNoButton;
  if (mapped == kNoButton) return;
  if (id != active_ && (!down || !use(id))) return;
  if (mapped < 0)
    setDirection(-1 - mapped, false, down);
  else
    setButton(static_cast<PadButton>(mapped), down);
}

void Gamepads::tilt(SDL_JoystickID id, int x, int y) {
  const std::array<int, 4> along = {-y, y, -x, x};  // up, down, left, right
  const int farthest =
      static_cast<int>(std::max_element(along.begin(), along.end()) - along.begin());
  if (id != active_ && (along[farthest] < kStickPress || !use(id))) return;
  if (!app_.pad().inPlay()) {
    // Off the playfield the stick points one way, so a diagonal push moves a focus once: the
    // direction it holds stays until it comes back, else the axis pushed further counts.
    int held = -1;
    for (int d = 0; d < 4; ++d) {
      if (!stick_[d]) continue;
      if (along[d] < kStickRest || held >= 0)
        setDirection(d, true, false);
      else
        held = d;
    }
    if (held < 0 && along[farthest] > kStickPress) setDirection(farthest, true, true);
    return;
  }
  // Pressed past kStickPress, let go inside kStickRest, kept in between; both axes at once hold
  // a diagonal.
  for (int d = 0; d < 4; ++d) {
    if (along[d] > kStickPress) setDirection(d, true, true);
    if (along[d] < kStickRest) setDirection(d, true, false);
  }
}

// A direction is held while the d-pad or the stick holds it.
void Gamepads::setDirection(int direction, bool fromStick, bool on) {
  const bool was = dpad_[direction] || stick_[direction];
  (fromStick ? stick_ : dpad_)[direction] = on;
  const bool now = dpad_[direction] || stick_[direction];
  if (was != now) setButton(kDirections[direction], now);
}

void Gamepads::setButton(PadButton button, bool down) {
  bool& held = down_[static_cast<size_t>(button)];
  if (held == down) return;
  held = down;
  if (onButton) onButton(button);
  if (down)
    app_.pad().press(button);
  else
    app_.pad().release(button);
}

void Gamepads::rumble(float strength, int ms) {
  Pad* pad = find(active_);
  if (!pad) return;
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  SDL_GameControllerRumble(pad->controller, level, level, static_cast<Uint32>(ms));
}

void Gamepads::stopRumble() {
  if (Pad* pad = find(active_)) SDL_GameControllerRumble(pad->controller, 0, 0, 0);
}

}  // namespace skarrow::platform
