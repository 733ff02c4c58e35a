#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ui/Geometry.h"
#include "ui/Timer.h"

namespace skarrow::ui {

class App;
class Haptics;
class Item;
class Label;
class Screen;

// A gamepad's buttons as the game knows them. The d-pad and the left stick both give the four
// directions; the face buttons are named by where they sit (South is A on most pads).
enum class PadButton {
  Up,
  Down,
  Left,
  Right,
  South,
  East,
  West,
  North,
  Start,
  Back,
  LeftShoulder,
  RightShoulder,
};
inline constexpr int kPadButtons = 12;

enum class Rumble { Bite, Zap };

// Plays the screens with a gamepad. The pad is one more source of the keys the screens know, and
// of what only a pad needs, once for every screen:
// - on a screen with clickable items a focus moves over them with the directions, drawn with the
//   item's own look under the pointer (or a gold frame where it has none); South presses it,
//   East and Back are Esc, Start is the screen's Enter;
// - on a screen with a typing field the directions choose and type characters (PadSetup);
// - elsewhere the buttons are keys: on the playfield each gives the key of the action of play it
//   is bound to (ui/PlayControls: directions, A shoots, X zaps, Start pauses) and Back Esc; on
//   the other screens the directions are arrows, A and Start go on (the key of Continue), X is
//   Enter, Back and B Esc.
// The keyboard drives the same focus on the screens with commands: Tab, Shift+Tab and the arrows
// move it, Space presses the command it shows (Enter and Esc keep the screen's meaning).
// The focus shows once the pad or such a key is used and hides when the pointer moves.
class PadControl {
 public:
  explicit PadControl(App& app);
  PadControl(const PadControl&) = delete;
  PadControl& operator=(const PadControl&) = delete;

  void press(PadButton button);
  void release(PadButton button);
  // The pad in use is gone: what it held is forgotten without being released.
  void forgetHeld();

  // Every key the App receives, before the screen: true when the key went to the focus, and the
  // screen never hears of it. Only a key that went down while the focus screen had the keyboard
  // moves or presses the focus; one held since before (an arrow or Space of play held as a
  // question opens) stays the screen's, and so do all keys of play and of the typing screens.
  bool keyDown(int key);
  bool keyUp(int key);
  // The window lost the keyboard: keys held now will not be seen released.
  void forgetKeys();
  bool inUse() const { return inUse_; }
  // The playfield has the keys: its directions are held as the arrow keys are, diagonals too.
  bool inPlay() const;

  // A short light rumble of the pad in use; it stops once another screen takes the input (the
  // pause, a question), so a paused game never rumbles.
  void rumble(Rumble kind);
  void setHaptics(Haptics* haptics) { haptics_ = haptics; }
  Haptics* haptics() const { return haptics_; }

  // Called by the App: the pointer moved; after every event; a screen is closed.
  void pointerUsed();
  void afterEvent();
  void forget(const Screen& screen);

  // The clickable items of a screen the focus moves over, in the order they were made; a part of
  // a larger clickable item (an offer's price inside its picture) is no command of its own.
  static std::vector<Item*> commandsOf(const Screen& screen);

 private:
  enum class Mode { Focus, Typing, Keys };
  Mode modeOf(const Screen& screen) const;
  void pressDirection(PadButton button, bool repeated);
  void pressKey(PadButton button, int key);
  void pressFocused(PadButton button);
  void showFocus(Screen& screen, Item* target);
  void moveFocus(Screen& screen, PadButton direction);
  void stepFocus(Screen& screen, int by);
  void pressWhereHeld(bool keyEvent);
  void repeatTick();

  App& app_;
  Haptics* haptics_ = nullptr;
  bool inUse_ = false;
  bool padEvent_ = false;  // the event being finished came from the pad
  Screen* shownOn_ = nullptr;
  std::array<int, kPadButtons> heldKeys_{};  // the key each held button sent down
  Item* pressing_ = nullptr;                 // the command South or Space went down on
  Screen* pressingOn_ = nullptr;
  PadButton repeating_ = PadButton::Up;
  Timer repeat_;
  std::vector<int> keysDown_;   // keys held now, Shift+Tab counted as Tab
  std::vector<int> keysTaken_;  // those of them that went to the focus
  Screen* rumblingFor_ = nullptr;
  int64_t lastBite_ = -1;
};

}  // namespace skarrow::ui
