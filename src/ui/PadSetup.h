#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace skarrow::ui {

class Item;
class Label;
enum class PadButton;

// A field that a gamepad types into: up and down offer the characters of `groups` one after
// another, the shoulders jump from group to group; the screen takes or refuses what is typed as
// it does with the keyboard.
struct PadTyping {
  Label* field = nullptr;           // shows what has been typed so far
  std::vector<std::string> groups;  // UTF-8 characters, in the order the pad offers them
  std::size_t maxLength = 0;        // characters the field takes
  Label* hint = nullptr;  // a line naming Start and the shoulders, shown while the pad types
};

// What a gamepad needs to know of a screen (ui/PadControl). A screen with clickable items gets a
// focus over them; one with a typing field is typed into; the playfield holds its directions.
struct PadSetup {
  Item* defaultCommand = nullptr;  // the command Enter presses: the focus starts on it
  // Where the focus starts instead, on a question whose default loses something (ending the game
  // or the program): its harmless answer, so that a press made in haste keeps everything.
  Item* safeCommand = nullptr;
  // Esc leaves at once here, without a question (ending the game or the program): B, which pad
  // players press to back out of something, does nothing; Back keeps Esc's meaning.
  bool escapeLeaves = false;
  PadTyping typing;
  bool play = false;  // directions are held like the arrow keys, Start pauses
  // While set, every button the pad presses goes here and every key to the screen: a screen
  // waiting for the button or key to bind (the Controls dialog).
  std::function<void(PadButton)> capture;

  // Kept by the pad while the screen lives.
  Item* focus = nullptr;      // the command the focus stands on
  std::size_t candidate = 0;  // the character offered for typing, in all groups together
};

}  // namespace skarrow::ui
