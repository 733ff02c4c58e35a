#include "ui/InputLog.h"

#include "ui/App.h"

namespace skarrow::ui {

// Room for a long game's input without growing while it is played.
constexpr std::size_t kReservedEvents = 16384;

void InputLog::start(std::int64_t now) {
  events_.clear();
  events_.reserve(kReservedEvents);
  startedAt_ = now;
  armed_ = true;
}

std::vector<InputEvent> InputLog::take() {
  std::vector<InputEvent> taken;
  taken.swap(events_);
  return taken;
}

void InputLog::note(std::int64_t now, InputKind kind, std::int32_t a, float x, float y,
                    const char* text) {
  if (!armed_ || depth_ > 0) return;
  InputSource source = source_;
  if (kind == InputKind::PadPress || kind == InputKind::PadRelease || kind == InputKind::PadForget)
    source = InputSource::Pad;
  else if (source == InputSource::Keyboard &&
           (kind == InputKind::MouseMove || kind == InputKind::MouseDown ||
            kind == InputKind::MouseUp))
    source = InputSource::Mouse;
  InputEvent& e = events_.emplace_back();
  e.time = now - startedAt_;
  e.kind = kind;
  e.source = source;
  e.a = a;
  e.x = x;
  e.y = y;
  if (text) e.text = text;
}

void InputLog::noteKey(std::int64_t now, InputKind kind, const KeyEvent& key) {
  if (!armed_ || depth_ > 0) return;
  note(now, kind, key.key);
  InputEvent& e = events_.back();
  if (key.source != InputSource::Keyboard) e.source = key.source;
  e.repeat = key.repeat;
}

void replayInput(App& app, const InputEvent& e) {
  InputLog::From from(app.inputLog(), e.source);
  App::Replaying replaying(app);
  switch (e.kind) {
    case InputKind::KeyDown:
      return app.keyDown(KeyEvent{e.a, e.source, e.repeat});
    case InputKind::KeyUp:
      return app.keyUp(KeyEvent{e.a, e.source, e.repeat});
    case InputKind::Typed:
      return app.keyPress(e.text);
    case InputKind::MouseMove:
      return app.mouseMove(e.x, e.y);
    case InputKind::MouseDown:
      return app.mouseDown(e.x, e.y);
    case InputKind::MouseUp:
      return app.mouseUp(e.x, e.y);
    case InputKind::PadPress:
      return app.pad().press(static_cast<PadButton>(e.a));
    case InputKind::PadRelease:
      return app.pad().release(static_cast<PadButton>(e.a));
    case InputKind::PadForget:
      return app.pad().forgetHeld();
    case InputKind::FocusLost:
      return app.focusLost();
    case InputKind::CatchUp:
      return;  // InputPlayer moves time
    case InputKind::WindowClosing:
      return app.windowClosing();
  }
}

InputPlayer::InputPlayer(App& app, std::vector<InputEvent> events, std::int64_t startedAt)
    : app_(app), events_(std::move(events)), startedAt_(startedAt) {}

void InputPlayer::advanceTo(std::int64_t t) {
  while (next_ < events_.size() && startedAt_ + events_[next_].time <= t) {
    const InputEvent& e = events_[next_++];
    const std::int64_t at = startedAt_ + e.time;
    if (e.kind == InputKind::CatchUp) {
      // The same jump over a stall: what the timers missed is skipped as it was then.
      const std::int64_t was = app_.maxCatchUp();
      app_.setMaxCatchUp(e.a);
      app_.advanceTimersTo(at);
      app_.setMaxCatchUp(was);
      continue;
    }
    app_.advanceTimersTo(at);
    replayInput(app_, e);
  }
  app_.advanceTimersTo(t);
}

}  // namespace skarrow::ui
