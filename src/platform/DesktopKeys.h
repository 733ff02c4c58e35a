#pragma once
#include <SDL_events.h>

#include <optional>
#include <vector>

namespace skarrow::platform {

// What the platform's own keys ask for. `Nothing` is a repeat or release of one of them.
enum class DesktopAction { Nothing, ToggleFullScreen, Screenshot };

// The platform's own keys, taken out of the game's input on every screen: Alt+Enter and F11
// switch between full screen and a window, F12 takes a screenshot. Their repeats and their
// releases are taken too, so the game never sees any part of them (it acts on key releases).
class DesktopKeys {
 public:
  // What to do when the event is one of these keys; nothing when it belongs to the game.
  std::optional<DesktopAction> take(const SDL_Event& event);

 private:
  std::vector<SDL_Keycode> held_;  // pressed as one of these keys and not yet released
};

}  // namespace skarrow::platform
