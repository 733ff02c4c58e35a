#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/TouchLayout.h"

namespace skarrow::ui {

class App;
class Item;
class Screen;

// Plays the screens with fingers. The platform hands over every finger (its id and where it is,
// as parts of the window's width and height) and says where the window's pixels are; the rest is
// the game's, the same on every system whose screen can be touched:
// - in play the on-screen controls press the actions of play with the keys the player bound to
//   them: the stick holds the directions of its eight ways (a finger slides from one to the
//   next without lifting), then shoot, zap, pause, and leave (Esc, which always cancels), each
//   pressed while its finger stays; several at once;
// - on a screen that is typed into, a grid of letters below the dialog types as the keyboard
//   does, a page for each group of characters the screen takes;
// - everywhere else a finger is the pointer (a tap clicks), and a tap on a screen without
//   commands that waits for a key goes on (the Continue key, Space unless bound otherwise; Esc
//   where only Esc ends it, the credits). Each command answers a finger over at least a thumb's
//   size around it (kThumbPoints), wherever it is drawn smaller; where two such areas overlap,
//   the command nearer the finger takes it. On a question whose answer loses something (one with
//   a safe answer) the other answers take two taps: the first lights the answer, as the keyboard's
//   focus does, the second takes it;
// - nothing that has just come up takes a finger: a finger already down when a screen, the grid
//   or the controls of play came up does nothing when it lifts, and neither does a finger put
//   down in the guard time after (kGuardMs), so that taps meant for the last screen (a thumb
//   still tapping shoot as the game ends) never type or choose on the next. Off the playfield
//   each such tap starts the guard time again: a thumb that goes on tapping in its rhythm is
//   refused until it pauses. In play a finger held down from the guard time takes the stick or
//   its button once it moves after it.
// The controls and the grid show once a finger is used and hide at the next key or pad press.
class TouchControls {
 public:
  explicit TouchControls(App& app);
  TouchControls(const TouchControls&) = delete;
  TouchControls& operator=(const TouchControls&) = delete;

  void setView(const TouchView& view) { view_ = view; }
  const TouchView& view() const { return view_; }

  void fingerDown(std::int64_t id, float x, float y);
  void fingerMove(std::int64_t id, float x, float y);
  void fingerUp(std::int64_t id, float x, float y);
  // A key or a pad button: the controls hide, and what fingers held is let go.
  void otherInput();
  void forget(const Screen& screen);
  // Called by the App after every event: notes a screen, the grid or the controls coming up.
  void afterEvent();

  // A thumb's width, in the system's points (CSS pixels in a browser): phones' guides ask for
  // 44 to 48.
  static constexpr float kThumbPoints = 48;
  // A tapping thumb goes on tapping for about this long after a new screen comes up: a quarter
  // second before the eye has told it, and a tap or two already on their way. Shorter than anyone
  // needs to read a new screen before tapping it on purpose.
  static constexpr std::int64_t kGuardMs = 600;
  // Where a finger takes something now, in window pixels: each command's area, the grid's keys
  // and pages, the controls of play (their reach).
  std::vector<Rect> targets() const;
  // The command of the active screen a finger at `at` (window pixels) takes, if any.
  Item* commandAt(Point at) const;

  // What is drawn: the play controls or the grid, and what the fingers hold.
  bool showsPlayControls() const;
  bool showsKeyGrid() const;
  PlayControlsLayout playLayout() const { return playControlsFor(view_); }
  std::optional<Point> stickFinger() const;
  bool pressed(TouchButton button) const { return pressed_[static_cast<std::size_t>(button)]; }

  struct Grid {
    KeyGridLayout layout;
    std::vector<std::string> tabs;  // one for each group, named by its first characters
    std::vector<std::string> keys;  // the page's characters, then backspace
    std::size_t page = 0;
    int pressedKey = -1, pressedTab = -1;
  };
  std::optional<Grid> grid() const;
  static constexpr const char* kBackspaceLabel = "\u2039";

 private:
  enum class Role { Idle, Stick, Button, Tap, Key, Tab };
  struct Finger {
    std::int64_t id = 0;
    Role role = Role::Idle;
    int index = 0;         // the button, the key or the tab
    Point at;              // window pixels
    bool waiting = false;  // put down in the guard time, still down
  };
  Point toWindow(float x, float y) const { return {x * view_.width, y * view_.height}; }
  Finger* find(std::int64_t id);
  Screen* playScreen() const;
  Screen* typingScreen() const;
  void startFinger(Finger& f);
  void steer(Point at);
  void holdArrows(unsigned arrows);
  void tapEnded(const Finger& f);
  bool guarding() const;
  Point aim(const Screen& s, Point at) const;
  Rect areaOf(const Screen& s, const Item& command) const;
  void gridKeyEnded(const Finger& f);
  void send(bool down, int key);
  void typeText(const std::string& utf8);
  void refresh();
  int keyAt(Point at, const Grid& grid, Role& role) const;

  App& app_;
  TouchView view_;
  bool used_ = false;  // the last input came from a finger
  bool sending_ = false;
  std::vector<Finger> fingers_;
  unsigned arrows_ = 0;  // the arrows the stick holds down
  std::array<bool, kTouchButtons> pressed_{};
  std::size_t page_ = 0;
  const Screen* pageOf_ = nullptr;
  // What a finger met last (the screen, the grid, the controls of play) and since when.
  const Screen* shownScreen_ = nullptr;
  bool shownGrid_ = false, shownPlay_ = false;
  std::int64_t shownAt_ = 0;
  bool seenAny_ = false;
  // The answer of a question lit by a first tap, waiting for the second.
  const Item* lit_ = nullptr;
};

}  // namespace skarrow::ui
