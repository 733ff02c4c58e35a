#pragma once
#include <cstdint>

namespace skarrow::ui {

// Where a key came from: the keyboard, or what stands in for it (a pad's button, an on-screen
// control, the mouse). Play and replays may treat a finger otherwise than a key.
enum class InputSource : std::uint8_t { Keyboard, Pad, Touch, Mouse };

// One key going down or up, as the platform or a stand-in hands it to the App. `repeat` is a
// held key's own repeat of its key-down (the system's auto-repeat), never a fresh press.
struct KeyEvent {
  int key = 0;
  InputSource source = InputSource::Keyboard;
  bool repeat = false;
};

}  // namespace skarrow::ui
