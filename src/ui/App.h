#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ui/Clock.h"
#include "ui/Geometry.h"
#include "ui/InputEvent.h"
#include "ui/InputLog.h"
#include "ui/KeyNames.h"
#include "ui/PadControl.h"
#include "ui/PlayControls.h"
#include "ui/Screen.h"
#include "ui/Services.h"
#include "ui/Timer.h"
#include "ui/TouchControls.h"

namespace skarrow::ui {

// Runs the screens: creates them on first use, shows them (modeless or modal with a continuation),
// hides and closes them, fires timers in due order and routes keys and the pointer. One event at a
// time, each to completion; nothing here blocks or nests an event loop.
class App {
 public:
  App(Clock& clock, TextMetrics& metrics, SystemDialogs& dialogs);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // --- screens -------------------------------------------------------------------------------
  // The screen of type T, created (and loaded) by this call if it does not exist.
  template <class T, class Factory>
  T& screen(Factory&& make) {
    if (Screen* s = find(typeid(T))) return static_cast<T&>(*s);
    return static_cast<T&>(create(typeid(T), [&] { return std::unique_ptr<Screen>(make()); }));
  }
  template <class T>
  T* find() const {
    return static_cast<T*>(find(typeid(T)));
  }
  template <class T>
  void close() {
    if (Screen* s = find(typeid(T))) close(*s);
  }

  void show(Screen& s);
  // Shows `s` modally: only it (and what it opens) takes input; `then` runs as an event of its own
  // once `s` is hidden or closed.
  void showModal(Screen& s, std::function<void()> then = {});
  void hide(Screen& s);
  // Closes `s`: it leaves the screens, its timers stop for good, and it is freed after the event
  // (or kept, below).
  void close(Screen& s);
  // Tests hold screens across time. With this the last `count` screens closed stay in memory,
  // marked closed, so that one used after it closed shows stale values and can be named, where
  // freed memory would end the test program. 0, the game's: a closed screen is freed.
  void keepClosedScreens(size_t count) { keepClosed_ = count; }
  bool isModal(const Screen& s) const;

  // Visible screens, back to front.
  const std::vector<Screen*>& zOrder() const { return zOrder_; }
  // The screen that receives keys: the topmost visible screen that takes input.
  Screen* activeScreen() const;
  // The program ends once something was shown and no screen is visible any more.
  bool finished() const { return started_ && zOrder_.empty() && posted_.empty(); }

  // --- time ----------------------------------------------------------------------------------
  // Logical time of the event being handled (a timer's due time while it fires).
  int64_t now() const { return now_; }
  // The clock's moment of `now`: the same but while a replay is watched at its own pace.
  int64_t clockNow() const;
  // Fires, in order of due time, every timer due up to `t`, then makes `t` the time.
  void advanceTo(int64_t t);
  std::optional<int64_t> nextDue() const;
  // The real program sets this: after a stall longer than `ms` (a suspended machine, a debugger) a
  // timer skips the ticks it missed instead of firing them all at once. 0 (tests): exact always.
  void setMaxCatchUp(int64_t ms) { maxCatchUp_ = ms; }
  // Until when something moved by a timer may be drawn on its way (see Motion.h): a frame drawn
  // before then can differ from one drawn at the last firing.
  int64_t motionUntil() const;
  // Whether anything draws between ticks (smooth motion on a display). Off, the default: the
  // timers note no places and nothing slides, so classic motion and every run without a display
  // pay nothing for it.
  void setDrawsBetweenTicks(bool on) { drawsBetweenTicks_ = on; }
  bool drawsBetweenTicks() const { return drawsBetweenTicks_; }

  // --- input (desktop coordinates) -----------------------------------------------------------
  // A key from the platform or a stand-in for it. The screens hear the key alone
  // (Screen::keyDown); what it came from and whether it repeats is `currentKey` meanwhile.
  void keyDown(const KeyEvent& event);
  void keyUp(const KeyEvent& event);
  // A fresh press or release from the keyboard.
  void keyDown(int key) { keyDown(KeyEvent{key}); }
  void keyUp(int key) { keyUp(KeyEvent{key}); }
  // The key event being handled; a plain {0, Keyboard, no repeat} outside key events.
  const KeyEvent& currentKey() const { return currentKey_; }
  void keyPress(const std::string& utf8);
  void mouseMove(float x, float y);
  void mouseDown(float x, float y);
  void mouseUp(float x, float y);
  // The game's window is closed through the window system: every visible screen is told, as one
  // event, before the program ends.
  void windowClosing();
  bool handPointerWanted() const { return handPointer_; }
  // A screen that types (a typing field, Screen::pad.typing) takes the keys: the system's text
  // input is wanted. Elsewhere an input method would take P or Space for its composition.
  bool textInputWanted() const;
  // The window has lost the keyboard; every visible screen hears of it, back to front.
  void focusLost();

  // Runs `fn` now as an event of its own (the program's start, a test's setup).
  void dispatch(const std::function<void()>& fn);
  // Runs `fn` as an event of its own after the current one.
  void post(std::function<void()> fn);
  // The system message box; time goes on while it is open.
  void messageBox(const std::string& title, const std::string& text);

  // --- watching a replay ------------------------------------------------------------------
  // While a replay is watched the App's time runs at `pace` times the clock's (0 stands still),
  // `drive` moves it there (giving the replay's input at its times through advanceTimersTo), and
  // the input from outside goes to `input` alone, never to the screens.
  struct Watching {
    std::function<void(int64_t to)> drive;
    std::function<void(InputKind kind, int key)> input;
  };
  void startWatching(Watching watching);
  void stopWatching();
  bool watching() const { return watching_ != nullptr; }
  void setPace(double pace);
  double pace() const { return pace_; }
  // Fires every timer due up to `t` and makes `t` the time: what advanceTo does when no replay
  // is watched.
  void advanceTimersTo(int64_t t);
  // Marks the input a replay gives: it reaches the screens while a replay is watched.
  class Replaying {
   public:
    explicit Replaying(App& app) : app_(app) { ++app_.replaying_; }
    ~Replaying() { --app_.replaying_; }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

   private:
    App& app_;
  };
  // True when the input is the watcher's, not the watched game's (and was handed to it).
  bool divertInput(InputKind kind, int key = 0);
  // A file dropped on the window (the platform's news); the game may play it as a replay.
  std::function<void(const std::string& path)> onFileDropped;

  // What the App was given since the log was started: a game's whole input, to play it again.
  InputLog& inputLog() { return inputLog_; }
  const InputLog& inputLog() const { return inputLog_; }
  int64_t maxCatchUp() const { return maxCatchUp_; }

  // The gamepad's way through the screens; the platform hands it the pad's buttons.
  PadControl& pad() { return *pad_; }
  // The fingers' way through the screens; the platform hands it the fingers.
  TouchControls& touch() { return *touch_; }
  const TouchControls& touch() const { return *touch_; }

  // The player's keys and buttons of play and the gentle look (the Controls record); the
  // menus never read them.
  PlayControls& controls() { return controls_; }
  const PlayControls& controls() const { return controls_; }
  // The system's names of keys; plain names of the game's own until the platform gives its own.
  const KeyNames& keyNames() const;
  void setKeyNames(const KeyNames* names) { keyNames_ = names; }

  // A short line the platform draws over the screens for a few seconds (the news that a
  // screenshot was saved, where no screen of the game can say it). No screen hears of it, it
  // takes no input and nothing of the game changes; a new notice replaces the old one.
  void showNotice(std::string text);
  const std::string& notice() const { return notice_; }
  static constexpr int kNoticeMs = 2500;

  TextMetrics& metrics() const { return metrics_; }
  // True when something may have changed since the last call.
  bool takeRedraw();

 private:
  friend class Timer;
  friend class PadControl;  // hands a screen the pad's Backspace within its own event
  // Runs `handle` with `event` as the key being handled.
  template <class Handler>
  void asKey(const KeyEvent& event, Handler&& handle) {
    const KeyEvent outer = std::exchange(currentKey_, event);
    handle();
    currentKey_ = outer;
  }
  Screen* find(std::type_index type) const;
  Screen& create(std::type_index type, const std::function<std::unique_ptr<Screen>()>& make);
  void removeFromModalStack(Screen& s);
  void raise(Screen& s);
  struct Hit {
    Screen* screen = nullptr;
    Item* item = nullptr;
  };
  Hit hitTest(float x, float y) const;
  void finishEvent();
  void bury();
  void fire(Timer& timer);
  void noteSlidesUntil(const Timer& pace, int64_t until);
  void registerTimer(Timer* t) { timers_.push_back(t); }
  void unregisterTimer(Timer* t);

  Clock& clock_;
  TextMetrics& metrics_;
  SystemDialogs& dialogs_;
  int64_t now_ = 0;
  int64_t maxCatchUp_ = 0;
  // Until when each pacing timer's last firing has things on their way; nothing once it stops.
  std::vector<std::pair<const Timer*, int64_t>> slidesUntil_;
  uint64_t timerOrder_ = 0;
  bool started_ = false;
  bool redraw_ = true;
  bool handPointer_ = false;
  bool dispatching_ = false;
  bool drawsBetweenTicks_ = false;

  struct Entry {
    std::type_index type;
    std::unique_ptr<Screen> screen;
  };
  std::vector<Entry> screens_;
  std::vector<std::unique_ptr<Screen>> graveyard_;   // closed during an event, freed after it
  std::vector<std::unique_ptr<Screen>> keptClosed_;  // the last closed ones, oldest first
  size_t keepClosed_ = 0;
  std::vector<Screen*> zOrder_;
  struct Modal {
    Screen* screen;
    std::function<void()> then;
  };
  std::vector<Modal> modals_;
  std::vector<std::function<void()>> posted_;
  std::vector<Timer*> timers_;
  Screen* lastActive_ = nullptr;
  Item* pressed_ = nullptr;
  Point lastMouse_{-1, -1};
  KeyEvent currentKey_;
  std::string notice_;
  PlayControls controls_ = PlayControls::defaults();
  const KeyNames* keyNames_ = nullptr;
  InputLog inputLog_;
  std::shared_ptr<Watching> watching_;
  double pace_ = 1;
  int64_t paceClock_ = 0, paceTime_ = 0;  // where the paced time last started: clock, App time
  int64_t lastClock_ = 0;
  int replaying_ = 0;
  std::unique_ptr<Timer> noticeEnd_;
  std::unique_ptr<TouchControls> touch_;
  std::unique_ptr<PadControl> pad_;  // last: its timer leaves while the App is whole
};

}  // namespace skarrow::ui
