#include "platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace skarrow::platform {
namespace {

using ui::PadButton;

constexpr int kNoButton = 100;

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

Gamepads::Gamepads(ui::App& app) : app_(app) {}

Gamepads::~Gamepads() {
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
    SDL_GameControllerAddMappingsFromFile(mappingFile.string().c_str());
  // Pads already plugged in are announced by SDL, except one known only from the player's file.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open(i);
  app_.pad().setHaptics(this);
  return true;
}

bool Gamepads::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      remove(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      axis(event.caxis);
      return true;
    default:
      // Every other joystick and controller event (touch pads, sensors, batteries) goes unused.
      return event.type >= SDL_JOYAXISMOTION && event.type < SDL_FINGERDOWN;
  }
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
  pads_.push_back({controller, id});
  if (active_ < 0) active_ = id;
}

void Gamepads::remove(SDL_JoystickID id) {
  Pad* pad = find(id);
  if (!pad) return;
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pads_.begin() + (pad - pads_.data()));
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

void Gamepads::releaseAll() {
  for (int d = 0; d < 4; ++d) {
    setDirection(d, false, false);
    setDirection(d, true, false);
  }
  for (int b = 0; b < ui::kPadButtons; ++b) setButton(static_cast<PadButton>(b), false);
}

void Gamepads::button(const SDL_ControllerButtonEvent& e) {
  const bool down = e.state == SDL_PRESSED;
  const int mapped = buttonOf(e.button);
  if (mapped == kNoButton) return;
  Pad* pad = find(e.which);
  // A pad being unplugged lets go of its buttons first: those are not the player's releases.
  if (!pad || !SDL_GameControllerGetAttached(pad->controller)) return;
  if (e.which != active_ && (!down || !use(e.which))) return;
  if (mapped < 0)
    setDirection(-1 - mapped, false, down);
  else
    setButton(static_cast<PadButton>(mapped), down);
}

void Gamepads::axis(const SDL_ControllerAxisEvent& e) {
  if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  Pad* pad = find(e.which);
  if (!pad || !SDL_GameControllerGetAttached(pad->controller)) return;
  const int value = e.value;
  if (e.which != active_ && (std::abs(value) < kStickPress || !use(e.which))) return;
  // Pressed past kStickPress, let go inside kStickRest, kept in between.
  const int negative = e.axis == SDL_CONTROLLER_AXIS_LEFTX ? 2 : 0;  // left or up
  for (const int d : {negative, negative + 1}) {
    const int along = d == negative ? -value : value;
    if (along > kStickPress) setDirection(d, true, true);
    if (along < kStickRest) setDirection(d, true, false);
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
