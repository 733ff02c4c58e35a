#include "ui/App.h"

#include <algorithm>
#include <utility>

#include "ui/Motion.h"
#include "ui/PlainKeyNames.h"

namespace skarrow::ui {
App::App(Clock& clock, TextMetrics& metrics, SystemDialogs& dialogs)
    : clock_(clock),
      metrics_(metrics),
      dialogs_(dialogs),
      now_(clock.nowMs()),
      noticeEnd_(std::make_unique<Timer>(*this, "tmrNotice", kNoticeMs, false)),
      touch_(std::make_unique<TouchControls>(*this)),
      pad_(std::make_unique<PadControl>(*this)) {
  noticeEnd_->onTick = [this] {
    noticeEnd_->stop();
    notice_.clear();
  };
}

void App::showNotice(std::string text) {
  notice_ = std::move(text);
  noticeEnd_->stop();  // a new notice gets its own time
  noticeEnd_->start();
  redraw_ = true;
}

App::~App() {
  // Screens own timers that unregister themselves; drop them while the App is still whole.
  modals_.clear();
  zOrder_.clear();
  screens_.clear();
  graveyard_.clear();
  keptClosed_.clear();
}

void App::bury() {
  for (auto& closed : graveyard_) {
    if (keepClosed_ == 0) break;
    if (keptClosed_.size() == keepClosed_) keptClosed_.erase(keptClosed_.begin());
    keptClosed_.push_back(std::move(closed));
  }
  graveyard_.clear();
}

Screen* App::find(std::type_index type) const {
  for (const Entry& e : screens_)
    if (e.type == type) return e.screen.get();
  return nullptr;
}

Screen& App::create(std::type_index type, const std::function<std::unique_ptr<Screen>()>& make) {
  screens_.push_back(Entry{type, make()});
  Screen& s = *screens_.back().screen;
  s.load();
  return s;
}

void App::raise(Screen& s) {
  // Erased first, so that a screen stands in zOrder_ at most once.
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &s), zOrder_.end());
  zOrder_.push_back(&s);
}

void App::show(Screen& s) {
  // Only a screen coming up from hidden is placed; one already visible keeps its position and is
  // just raised.
  if (!s.visible_) s.position_ = s.placement();
  s.visible_ = true;
  raise(s);
  started_ = true;
  redraw_ = true;
}

void App::showModal(Screen& s, std::function<void()> then) {
  // A screen shown modally a second time moves to the top of the stack, and the continuation of
  // its first showing is posted rather than lost.
  removeFromModalStack(s);
  modals_.push_back(Modal{&s, std::move(then)});
  show(s);
}

bool App::isModal(const Screen& s) const {
  return std::any_of(modals_.begin(), modals_.end(),
                     [&](const Modal& m) { return m.screen == &s; });
}

void App::removeFromModalStack(Screen& s) {
  for (auto it = modals_.begin(); it != modals_.end(); ++it) {
    if (it->screen != &s) continue;
    if (it->then) post(std::move(it->then));
    modals_.erase(it);
    return;
  }
}

void App::hide(Screen& s) {
  s.visible_ = false;
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &s), zOrder_.end());
  removeFromModalStack(s);
  redraw_ = true;
}

void App::close(Screen& s) {
  hide(s);
  s.closed_ = true;  // its timers stop and never start again
  for (auto& timer : s.timers_) timer->stop();
  if (lastActive_ == &s) lastActive_ = nullptr;
  pad_->forget(s);
  touch_->forget(s);
  if (pressed_ && &pressed_->screen() == &s) pressed_ = nullptr;
  auto it = std::find_if(screens_.begin(), screens_.end(),
                         [&](const Entry& e) { return e.screen.get() == &s; });
  if (it == screens_.end()) return;
  graveyard_.push_back(std::move(it->screen));
  screens_.erase(it);
  if (!dispatching_) bury();
}

Screen* App::activeScreen() const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if ((*it)->takesInput) return *it;
  return nullptr;
}

bool App::textInputWanted() const {
  const Screen* screen = activeScreen();
  return screen && screen->pad.typing.field;
}

void App::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void App::finishEvent() {
  for (;;) {
    if (!posted_.empty()) {
      auto fn = std::move(posted_.front());
      posted_.erase(posted_.begin());
      fn();
      continue;
    }
    Screen* active = activeScreen();
    if (active == lastActive_) break;
    lastActive_ = active;
    if (active) active->activate();
  }
  pad_->afterEvent();
  touch_->afterEvent();
  bury();
  Hit hit = hitTest(lastMouse_.x, lastMouse_.y);
  handPointer_ = hit.item && hit.item->handPointer;
  redraw_ = true;
}

// Wraps one event: the handler runs to completion, then what it posted, then activation.
#define SKARROW_EVENT(body) \
  do {                      \
    dispatching_ = true;    \
    body;                   \
    finishEvent();          \
    dispatching_ = false;   \
  } while (0)

void App::advanceTo(int64_t t) {
  const int64_t since = t - lastClock_;
  lastClock_ = t;
  if (!watching_) return advanceTimersTo(t);
  // A stall of the machine is left out of the watched game's time, as play skips its ticks.
  if (maxCatchUp_ > 0 && since > maxCatchUp_) paceClock_ += since - maxCatchUp_;
  const auto to = paceTime_ + static_cast<int64_t>(static_cast<double>(t - paceClock_) * pace_);
  const std::shared_ptr<Watching> watching = watching_;  // it may stop while it drives
  // At speed one frame moves the watched game further than a stall: every tick of it fires, and
  // ticks are skipped only where the recorded game skipped them (its own catch-up inputs).
  const int64_t catchUp = std::exchange(maxCatchUp_, 0);
  watching->drive(std::max(to, now_));
  maxCatchUp_ = catchUp;
}

void App::startWatching(Watching watching) {
  watching_ = std::make_shared<Watching>(std::move(watching));
  setPace(1);
}

void App::stopWatching() {
  watching_.reset();
  pace_ = 1;
}

void App::setPace(double pace) {
  paceClock_ = lastClock_;
  paceTime_ = now_;
  pace_ = pace;
  redraw_ = true;
}

bool App::divertInput(InputKind kind, int key) {
  if (!watching_ || replaying_ > 0) return false;
  const std::shared_ptr<Watching> watching = watching_;
  watching->input(kind, key);
  return true;
}

void App::advanceTimersTo(int64_t t) {
  bool caughtUp = false;
  {
    InputLog::Inside inside(inputLog_);  // what timers send (the pad's repeats) is not input
    for (;;) {
      Timer* next = nullptr;
      for (Timer* timer : timers_) {
        if (!timer->enabled_ || timer->interval_ <= 0 || timer->due_ > t) continue;
        if (!next || timer->due_ < next->due_ ||
            (timer->due_ == next->due_ && timer->order_ < next->order_))
          next = timer;
      }
      if (!next) break;
      if (maxCatchUp_ > 0 && t - next->due_ > maxCatchUp_) {
        next->due_ = t;
        caughtUp = true;
      }
      now_ = std::max(now_, next->due_);
      next->due_ += next->interval_;
      fire(*next);
    }
  }
  // A replay skips the same ticks only when it knows where time jumped.
  if (caughtUp) inputLog_.note(t, InputKind::CatchUp, static_cast<int32_t>(maxCatchUp_));
  now_ = std::max(now_, t);
  if (!posted_.empty()) SKARROW_EVENT((void)0);
}

// A timer of the animation's rate notes where its screen's items stand before it runs, so that
// what it moves can be drawn on its way until the next firing.
void App::fire(Timer& timer) {
  Screen* screen = timer.screen_;
  const bool paced = drawsBetweenTicks_ && screen && pacesMotion(timer);
  // Kept apart from now_, which a message box opened by the tick can move on.
  const int64_t due = now_;
  if (paced) notePlaces(*screen, due);
  SKARROW_EVENT({
    if (timer.onTick) timer.onTick();
    // Still whole here even if the firing closed the screen: it is freed after the event.
    if (paced && startSlides(*screen, timer, due)) noteSlidesUntil(timer, due + timer.interval_);
  });
}

void App::noteSlidesUntil(const Timer& pace, int64_t until) {
  for (auto& [timer, end] : slidesUntil_)
    if (timer == &pace) {
      end = until;
      return;
    }
  slidesUntil_.emplace_back(&pace, until);
}

int64_t App::motionUntil() const {
  int64_t until = 0;
  for (const auto& [timer, end] : slidesUntil_)
    if (timer->enabled_) until = std::max(until, end);
  return until;
}

void App::dispatch(const std::function<void()>& fn) { SKARROW_EVENT(fn()); }

void App::windowClosing() {
  inputLog_.note(now_, InputKind::WindowClosing);
  InputLog::Inside inside(inputLog_);
  const std::vector<Screen*> visible = zOrder_;  // a screen may hide itself when told
  SKARROW_EVENT(for (Screen* s : visible) s->windowClosing());
}

int64_t App::clockNow() const {
  if (!watching_) return now_;
  if (pace_ <= 0) return lastClock_;
  return paceClock_ + static_cast<int64_t>(static_cast<double>(now_ - paceTime_) / pace_);
}

std::optional<int64_t> App::nextDue() const {
  std::optional<int64_t> due;
  for (const Timer* timer : timers_)
    if (timer->enabled_ && timer->interval_ > 0 && (!due || timer->due_ < *due)) due = timer->due_;
  // While a replay is watched the clock's moment of it: sooner when it runs faster, never while
  // it stands still.
  if (watching_ && due) {
    if (pace_ <= 0) return std::nullopt;
    return paceClock_ + static_cast<int64_t>(static_cast<double>(*due - paceTime_) / pace_);
  }
  return due;
}

void App::unregisterTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
  std::erase_if(slidesUntil_, [t](const auto& entry) { return entry.first == t; });
}

void App::keyDown(const KeyEvent& event) {
  if (divertInput(InputKind::KeyDown, event.key)) return;
  inputLog_.noteKey(now_, InputKind::KeyDown, event);
  InputLog::Inside inside(inputLog_);
  touch_->otherInput();
  SKARROW_EVENT(asKey(event, [&] {  // what it posts runs after, not as the key
    if (Screen* s = activeScreen(); s && !pad_->keyDown(event.key)) s->keyDown(event.key);
  }));
}

void App::keyPress(const std::string& utf8) {
  if (divertInput(InputKind::Typed)) return;
  inputLog_.note(now_, InputKind::Typed, 0, 0, 0, utf8.c_str());
  InputLog::Inside inside(inputLog_);
  SKARROW_EVENT(if (Screen* s = activeScreen()) s->keyPress(utf8));
}

void App::keyUp(const KeyEvent& event) {
  if (divertInput(InputKind::KeyUp, event.key)) return;
  inputLog_.noteKey(now_, InputKind::KeyUp, event);
  InputLog::Inside inside(inputLog_);
  SKARROW_EVENT(asKey(event, [&] {
    if (Screen* s = activeScreen(); s && !pad_->keyUp(event.key)) s->keyUp(event.key);
  }));
}

void App::focusLost() {
  if (divertInput(InputKind::FocusLost)) return;
  inputLog_.note(now_, InputKind::FocusLost);
  InputLog::Inside inside(inputLog_);
  pad_->forgetKeys();
  SKARROW_EVENT({
    // A screen may open or close others as it hears of it; those opened now need not hear.
    const std::vector<Screen*> visible = zOrder_;
    for (Screen* s : visible)
      if (s->visible_) s->focusLost();
  });
}

// The topmost screen under the point decides alone: if it takes no input or lies below the modal
// floor, the hit is empty and nothing further down is tried. With A, M, B from back to front and M
// modal, the floor is 1, so A is shut out while B, opened over M, still gets the pointer.
App::Hit App::hitTest(float x, float y) const {
  size_t modalFloor = 0;
  if (!modals_.empty()) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), modals_.back().screen);
    if (it != zOrder_.end()) modalFloor = static_cast<size_t>(it - zOrder_.begin());
  }
  for (size_t i = zOrder_.size(); i-- > 0;) {
    Screen* s = zOrder_[i];
    Rect box{s->position_.x, s->position_.y, static_cast<float>(s->width_),
             static_cast<float>(s->height_)};
    if (!box.contains(x, y)) continue;
    if (!s->takesInput || i < modalFloor) return {};
    return {s, s->itemAt(x - s->position_.x, y - s->position_.y)};
  }
  return {};
}

void App::mouseMove(float x, float y) {
  if (divertInput(InputKind::MouseMove)) return;
  inputLog_.note(now_, InputKind::MouseMove, 0, x, y);
  InputLog::Inside inside(inputLog_);
  lastMouse_ = {x, y};
  Hit hit = hitTest(x, y);
  SKARROW_EVENT({
    pad_->pointerUsed();
    if (hit.item) {
      if (hit.item->onMouseMove) hit.item->onMouseMove();
    } else if (hit.screen) {
      hit.screen->mouseMoveBackground();
    }
  });
}

void App::mouseDown(float x, float y) {
  if (divertInput(InputKind::MouseDown)) return;
  inputLog_.note(now_, InputKind::MouseDown, 0, x, y);
  InputLog::Inside inside(inputLog_);
  lastMouse_ = {x, y};
  pressed_ = hitTest(x, y).item;
}

void App::mouseUp(float x, float y) {
  if (divertInput(InputKind::MouseUp)) return;
  inputLog_.note(now_, InputKind::MouseUp, 0, x, y);
  InputLog::Inside inside(inputLog_);
  lastMouse_ = {x, y};
  Hit hit = hitTest(x, y);
  Item* pressed = pressed_;
  pressed_ = nullptr;
  SKARROW_EVENT({
    if (hit.item && hit.item == pressed) {
      if (hit.item->onClick) hit.item->onClick();
    } else if (!hit.item && hit.screen && !pressed) {
      hit.screen->clickBackground();
    }
  });
}

void App::messageBox(const std::string& title, const std::string& text) {
  dialogs_.messageBox(title, text);
  now_ = std::max(now_, clock_.nowMs());
}

bool App::takeRedraw() {
  bool r = redraw_;
  redraw_ = false;
  return r;
}

const KeyNames& App::keyNames() const {
  static const PlainKeyNames plain;
  return keyNames_ ? *keyNames_ : plain;
}

}  // namespace skarrow::ui
