#pragma once
#include <SDL_events.h>

#include <optional>
#include <vector>

namespace skarrow::platform {

// What the platform's own keys ask for. `Nothing` is a repeat or release of one of them.
// `ScreenshotSaved` is the screenshot writer's news that a file is written.
enum class DesktopAction { Nothing, ToggleFullScreen, Screenshot, ScreenshotSaved };

// The event the screenshot writer's thread posts when it has written a file: it wakes the loop,
// which hands it on as `ScreenshotSaved`.
Uint32 screenshotSavedEvent();

// The platform's own keys, taken out of the game's input on every screen: Alt+Enter and F11
// switch between full screen and a window, F12 takes a screenshot. Their repeats and their
// releases are taken too, so the game never sees any part of them (it acts on key releases).
class DesktopKeys {
 public:
  // What to do when the event is one of these keys (or the writer's news); nothing when it
  // belongs to the game.
  std::optional<DesktopAction> take(const SDL_Event& event);

 private:
  std::vector<SDL_Keycode> held_;  // pressed as one of these keys and not yet released
};

}  // namespace skarrow::platform
