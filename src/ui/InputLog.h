#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/InputEvent.h"

namespace skarrow::ui {

class App;

// The keys and the pointer a finger sends on its way through the screens are kept as what they
// became, tagged with their source (InputSource), so that they play again alike.

enum class InputKind : std::uint8_t {
  KeyDown,     // a: key
  KeyUp,       // a: key
  Typed,       // text: the characters typed
  MouseMove,   // x, y
  MouseDown,   // x, y
  MouseUp,     // x, y
  PadPress,    // a: the pad's button
  PadRelease,  // a: the pad's button
  PadForget,   // the pad in use is gone
  FocusLost,   // the window lost the keyboard
  CatchUp,     // time jumped past a stall: the timers skipped what they missed up to here
  WindowClosing,
};
inline constexpr int kInputKinds = 12;

struct InputEvent {
  std::int64_t time = 0;  // ms of the App's virtual time since the log was started
  InputKind kind = InputKind::KeyDown;
  InputSource source = InputSource::Keyboard;
  bool repeat = false;  // a held key's own repeat
  std::int32_t a = 0;
  float x = 0, y = 0;
  std::string text;

  bool operator==(const InputEvent&) const = default;
};

// The App's log of what it was given, kept from `start` to `stop`: the whole input of one game.
// Always on and cheap: a step of play with no input touches it not at all, and an input costs a
// push into room reserved at the start. Inputs that other inputs or timers make on their way
// (the pad's keys, its repeats) are not kept: replaying the first makes them again.
class InputLog {
 public:
  void start(std::int64_t now);
  void stop() { armed_ = false; }
  bool armed() const { return armed_; }
  const std::vector<InputEvent>& events() const { return events_; }
  std::vector<InputEvent> take();
  std::int64_t startedAt() const { return startedAt_; }

  // Called at the App's entry points; true when the input came from outside (not made by another
  // one), which the caller then marks with an `Inside` while it handles it.
  void note(std::int64_t now, InputKind kind, std::int32_t a = 0, float x = 0, float y = 0,
            const char* text = nullptr);
  // A key with the source and repeat it came with.
  void noteKey(std::int64_t now, InputKind kind, const KeyEvent& key);
  // Marks the handling of an input (or a timer's firing): what it makes on its way is not kept.
  class Inside {
   public:
    explicit Inside(InputLog& log) : log_(log) { ++log_.depth_; }
    ~Inside() { --log_.depth_; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    InputLog& log_;
  };
  // While a source drives the App (a finger's keys and pointer), what it sends is tagged with it.
  class From {
   public:
    From(InputLog& log, InputSource source) : log_(log), was_(log.source_) {
      log_.source_ = source;
    }
    ~From() { log_.source_ = was_; }
    From(const From&) = delete;
    From& operator=(const From&) = delete;

   private:
    InputLog& log_;
    InputSource was_;
  };

 private:
  std::vector<InputEvent> events_;
  std::int64_t startedAt_ = 0;
  int depth_ = 0;
  bool armed_ = false;
  InputSource source_ = InputSource::Keyboard;
};

// Gives `event` to the App as it was given the first time. The App's time must already stand at
// the event's time (App::advanceTo).
void replayInput(App& app, const InputEvent& event);

// Plays a log again: time goes on to each event's time and the event is given, in order.
// Time between events goes on exactly, tick by tick (the App's catch-up is kept off here), so
// only the stalls the log names are skipped.
class InputPlayer {
 public:
  InputPlayer(App& app, std::vector<InputEvent> events, std::int64_t startedAt);
  // Every event up to `t` (of the App's time) given, then the App at `t`.
  void advanceTo(std::int64_t t);
  bool done() const { return next_ >= events_.size(); }
  std::int64_t startedAt() const { return startedAt_; }

 private:
  App& app_;
  std::vector<InputEvent> events_;
  std::int64_t startedAt_;
  std::size_t next_ = 0;
};

}  // namespace skarrow::ui
