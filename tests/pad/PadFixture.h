#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/Gamepads.h"
#include "support/TestGame.h"

namespace skarrow::testing {

// A pad made by SDL's virtual joystick: SDL maps it as a game controller of its own type, or not
// at all when it is made of an unknown type.
class VirtualPad {
 public:
  explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Skarrow test pad";
    desc.userdata = this;
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<VirtualPad*>(self)->rumbles.emplace_back(low, high);
      return 0;
    };
    joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  SDL_JoystickGUID guid() const { return SDL_JoystickGetGUID(joystick_); }
  void set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }
  void unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = instanceId();
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  SDL_JoystickID instanceId() const { return SDL_JoystickInstanceID(joystick_); }

  std::vector<std::pair<Uint16, Uint16>> rumbles;  // low and high motor, as asked for

 private:
  SDL_Joystick* joystick_ = nullptr;
};

// The real screens of a TestGame played through the platform's gamepads: SDL's events of a
// virtual pad go the way the event loop sends them.
struct PadGame {
  PadGame() { pump(); }

  TestGame game;
  platform::Gamepads pads{game.app};
  bool started = pads.start({});
  VirtualPad pad;

  // Reads the pads, as the event loop does each time it wakes.
  void pump() { pads.update(); }
  void press(SDL_GameControllerButton button) {
    pad.set(button, true);
    pump();
    pad.set(button, false);
    pump();
  }
  void tilt(Sint16 x, Sint16 y) {
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, x);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, y);
    pump();
  }
};

}  // namespace skarrow::testing
