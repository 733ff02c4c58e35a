/*
 * Sorts SDL events into the platform's own keys and the game's input. The held list ties each
 * press to its later repeats and release, so both go the same way as the press.
 */
#include "platform/DesktopKeys.h"

#include <algorithm>

namespace skarrow::platform {
namespace {

std::optional<DesktopAction> actionFor(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (key.mod & KMOD_ALT) return DesktopAction::ToggleFullScreen;
      return std::nullopt;
    case SDLK_F11:
      return DesktopAction::ToggleFullScreen;
    case SDLK_F12:
      return DesktopAction::Screenshot;
    default:
      return std::nullopt;
  }
}

}  // namespace

Uint32 screenshotSavedEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

std::optional<DesktopAction> DesktopKeys::take(const SDL_Event& event) {
  if (event.type == screenshotSavedEvent()) return DesktopAction::ScreenshotSaved;
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return std::nullopt;
  // Matched without modifiers, so letting go of Alt before Enter still finds the held Enter and
  // keeps its release from the game.
  const SDL_Keycode sym = event.key.keysym.sym;
  const auto held = std::find(held_.begin(), held_.end(), sym);
  if (event.type == SDL_KEYUP) {
    if (held == held_.end()) return std::nullopt;
    held_.erase(held);
    return DesktopAction::Nothing;
  }
  if (event.key.repeat) {
    if (held == held_.end()) return std::nullopt;  // a key the game already holds
    return DesktopAction::Nothing;
  }
  std::optional<DesktopAction> action = actionFor(event.key.keysym);
  if (!action) {
    // Its release went missing (the window lost the keyboard); from now on it is the game's.
    if (held != held_.end()) held_.erase(held);
    return std::nullopt;
  }
  // A press after a lost release finds its old entry; adding a second would leave one behind after
  // the next release.
  if (held == held_.end()) held_.push_back(sym);
  return action;
}

}  // namespace skarrow::platform
