#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <filesystem>
#include <vector>

#include "ui/App.h"
#include "ui/Services.h"

namespace skarrow::platform {

// The pads SDL knows as game controllers (its own mapping database, SDL_GAMECONTROLLERCONFIG and
// the player's mapping file), turned into the game's pad buttons (ui::PadControl). Pads come and
// go at any moment; the first one found is used, and another takes over when it is pressed. When
// the pad in use is unplugged the screens hear of it as of the window losing the keyboard, so
// play pauses. A pad SDL has no mapping for is ignored.
class Gamepads : public ui::Haptics {
 public:
  explicit Gamepads(ui::App& app);
  ~Gamepads() override;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game controllers, reading the player's mapping file first when it exists.
  // False when they cannot start: the game goes on with the keyboard and the mouse.
  bool start(const std::filesystem::path& mappingFile);
  // Takes an event of the joysticks and pads; false for every other event.
  bool take(const SDL_Event& event);
  size_t count() const { return pads_.size(); }

  void rumble(float strength, int ms) override;
  void stopRumble() override;

  // The stick counts as a direction past this much of its travel, and lets go inside `kStickRest`.
  static constexpr int kStickPress = 12000;
  static constexpr int kStickRest = 8000;

 private:
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
  };
  void open(int deviceIndex);
  void remove(SDL_JoystickID id);
  Pad* find(SDL_JoystickID id);
  // A pad that is pressed takes over from the one in use, whose buttons are let go.
  bool use(SDL_JoystickID id);
  void releaseAll();
  void button(const SDL_ControllerButtonEvent& e);
  void axis(const SDL_ControllerAxisEvent& e);
  void setDirection(int direction, bool fromStick, bool on);
  void setButton(ui::PadButton button, bool down);

  ui::App& app_;
  bool started_ = false;
  std::vector<Pad> pads_;
  SDL_JoystickID active_ = -1;
  std::array<bool, ui::kPadButtons> down_{};
  std::array<bool, 4> dpad_{}, stick_{};  // up, down, left, right
};

// The player's own controller mappings, in SDL's database format, beside the settings.
std::filesystem::path mappingFileIn(const std::filesystem::path& recordsFolder);

}  // namespace skarrow::platform
