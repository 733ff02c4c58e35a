#pragma once
#include <optional>

namespace skarrow::platform {

// The system's text input: typed characters (SDL_TEXTINPUT), an input method's composition and,
// in a browser, the on-screen keyboard. It runs only while a screen that types is on top
// (ui::App::textInputWanted), so that elsewhere P and Space stay keys of the game. Every loop
// (desktop and browser) tells it after each pass; only a change reaches the system.
class TextInput {
 public:
  void follow(bool wanted);
  // Off for good, as the loop ends.
  void stop() { follow(false); }

 private:
  std::optional<bool> on_;  // none until told: SDL may have started it with the video
};

}  // namespace skarrow::platform
