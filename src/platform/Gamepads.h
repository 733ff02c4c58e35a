#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/SystemPlatform.h"
#include "ui/App.h"
#include "ui/Services.h"

namespace skarrow::platform {

// The pads SDL knows as game controllers (its own mapping database, SDL_GAMECONTROLLERCONFIG and
// the player's mapping file), turned into the game's pad buttons (ui::PadControl). Pads come and
// go at any moment; the first one found is used, and another takes over when it is pressed. When
// the pad in use is unplugged the screens hear of it as of the window losing the keyboard, so
// play pauses. A pad SDL has no mapping for is ignored.
// The pads are read whenever the event loop wakes (`update`), not through SDL's joystick events:
// with those on, SDL would look at the pads every millisecond; on Linux a PadWaker watching the
// pads' device files wakes the loop instead, on Windows one hearing the pads' raw input. A pad
// neither can watch is read every kReadUnwatchedMs while the loop sleeps, and a read that finds
// nothing new sends it back to sleep without a pass (platform/linux/WaitForInput, Linux's and
// Windows').
class Gamepads : public ui::Haptics {
 public:
  explicit Gamepads(ui::App& app);
  ~Gamepads() override;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game controllers, reading the player's mapping file first when it exists.
  // False when they cannot start: the game goes on with the keyboard and the mouse.
  bool start(const std::filesystem::path& mappingFile);
  // Takes the waker's event and those of the joysticks; false for every other event.
  bool take(const SDL_Event& event);
  // The waker's event: the pads have input (to be read with `update`).
  bool isWake(const SDL_Event& event) const { return wakeEvent() && event.type == wakeEvent(); }
  // Reads the pads: those plugged in or out, and what their buttons and sticks do now. True when
  // anything changed (a pad came or went, a button or the stick moved).
  bool update();
  // How long the loop may sleep at most: kReadUnwatchedMs while a pad whose device cannot be
  // watched is plugged in; otherwise a second, to find pads plugged in; -1 for no limit (no pads
  // at all).
  int waitLimitMs() const;
  size_t count() const { return pads_.size(); }
  // Ends the loop's wait, for code that moves a virtual pad from another thread.
  void wake() const;
  // Reads the pads every `ms` while one is plugged in, whether the waker wakes the loop or not:
  // the route without a waker, measured against it (tools/measure/pad.sh). 0: the waker's route.
  void readEvery(int ms) { readEveryMs_ = ms; }
  // Told of every button the pads hand to the game (the measuring tools).
  std::function<void(ui::PadButton)> onButton;

  void rumble(float strength, int ms) override;
  void stopRumble() override;

  // The stick counts as a direction past this much of its travel, and lets go inside `kStickRest`.
  static constexpr int kStickPress = 12000;
  static constexpr int kStickRest = 8000;
  // The longest the loop sleeps without looking for a pad plugged in.
  static constexpr int kLookForPadsMs = 1000;
  // How often a pad nothing wakes the loop for is read: a press reaches the game within this and
  // one wake (under 10 ms in all), at a small part of the cost of reading it every millisecond.
  static constexpr int kReadUnwatchedMs = 8;

 private:
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    bool watched;  // its device file wakes the loop, or it is virtual
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    std::array<Sint16, 2> stick{};  // left x and y
  };
  void open(int deviceIndex);
  void remove(SDL_JoystickID id);
  // Tells the system's waking (platform/SystemPlatform.h: PadWaking) the pads there are now.
  void watchPads();
  std::uint32_t wakeEvent() const { return waking_ ? waking_->eventType() : 0; }
  Pad* find(SDL_JoystickID id);
  // A pad that is pressed takes over from the one in use, whose buttons are let go.
  bool use(SDL_JoystickID id);
  void releaseAll();
  void button(SDL_JoystickID id, int sdlButton, bool down);
  void tilt(SDL_JoystickID id, int x, int y);
  void setDirection(int direction, bool fromStick, bool on);
  void setButton(ui::PadButton button, bool down);

  ui::App& app_;
  bool started_ = false;
  std::vector<Pad> pads_;
  SDL_JoystickID active_ = -1;
  std::array<bool, ui::kPadButtons> down_{};
  std::array<int, SDL_CONTROLLER_BUTTON_MAX> pressedAs_{};  // the game's button each is held as
  std::array<bool, 4> dpad_{}, stick_{};                    // up, down, left, right
  std::unique_ptr<PadWaking> waking_;  // each system its own (GamepadWaking.cpp)
  int readEveryMs_ = 0;
};

// The player's own controller mappings, in SDL's database format, beside the settings.
std::filesystem::path mappingFileIn(const std::filesystem::path& recordsFolder);

}  // namespace skarrow::platform
