#include "ui/InputLog.h"

#include <gtest/gtest.h>

#include "ui/Fakes.h"
#include "ui/KeyCodes.h"

namespace skarrow::ui {
namespace {

// A screen of play that notes the keys it hears and the ticks of a 40-ms clock.
struct Field : Screen {
  explicit Field(App& app) : Screen(app, "field", 256, 192) {
    pad.play = true;
    addTimer("tick", 40, true).onTick = [this] { ++ticks; };
  }
  void keyDown(int key) override { heard.push_back("down " + std::to_string(key)); }
  void keyUp(int key) override { heard.push_back("up " + std::to_string(key)); }
  void keyPress(std::string_view text) override { heard.push_back("type " + std::string(text)); }
  std::vector<std::string> heard;
  int ticks = 0;
};

struct Playfield {
  testing::Harness h;
  Field& field = h.app.screen<Field>([this] { return new Field(h.app); });
  Playfield() { h.app.show(field); }
};

std::vector<std::pair<InputKind, InputSource>> kindsOf(const std::vector<InputEvent>& events) {
  std::vector<std::pair<InputKind, InputSource>> kinds;
  for (const InputEvent& e : events) kinds.emplace_back(e.kind, e.source);
  return kinds;
}

// The pad's button is kept, not the key it sends on its way; played again, the button sends the
// same key at the same time.
TEST(InputLogTest, ThePadIsKeptAsItsButtonsAndPlaysAgainAsTheirKeys) {
  Playfield recorded;
  recorded.h.advance(100);
  recorded.h.app.keyDown(keys::kSpace);  // before the start: not part of the game
  recorded.h.app.inputLog().start(recorded.h.app.now());
  recorded.h.advance(120);
  recorded.h.app.pad().press(PadButton::Up);
  recorded.h.advance(80);
  recorded.h.app.pad().release(PadButton::Up);
  recorded.h.app.keyPress("e");
  recorded.h.app.keyDown(KeyEvent{keys::kLeft, InputSource::Keyboard, true});
  const std::vector<InputEvent> log = recorded.h.app.inputLog().events();
  ASSERT_EQ(kindsOf(log), (std::vector<std::pair<InputKind, InputSource>>{
                              {InputKind::PadPress, InputSource::Pad},
                              {InputKind::PadRelease, InputSource::Pad},
                              {InputKind::Typed, InputSource::Keyboard},
                              {InputKind::KeyDown, InputSource::Keyboard}}));
  EXPECT_TRUE(log[3].repeat);  // the system's repeat of a held key, kept as one
  EXPECT_EQ(log[0].time, 120);
  EXPECT_EQ(log[1].time, 200);
  EXPECT_EQ(recorded.field.heard,
            (std::vector<std::string>{"down 32", "down 38", "up 38", "type e", "down 37"}));

  Playfield again;
  again.h.advance(700);  // another moment of the App's time: the log's times are its own
  InputPlayer player(again.h.app, log, again.h.app.now());
  player.advanceTo(again.h.app.now() + 300);
  EXPECT_EQ(again.field.heard, (std::vector<std::string>{"down 38", "up 38", "type e", "down 37"}));
}

// A finger's tap on a screen without commands reaches it as the pointer and the key that goes
// on; both are kept as the finger's, the finger itself is not.
TEST(InputLogTest, AFingersInputIsKeptAsWhatItBecameTaggedAsTouch) {
  Playfield recorded;
  recorded.field.pad.play = false;
  TouchView view;
  view.width = 256;
  view.height = 192;
  view.picture = {0, 0, 256, 192};
  recorded.h.app.touch().setView(view);
  recorded.h.advance(ui::TouchControls::kGuardMs);  // a screen just shown takes no finger yet
  recorded.h.app.inputLog().start(recorded.h.app.now());
  recorded.h.app.touch().fingerDown(1, 0.5f, 0.5f);
  recorded.h.app.touch().fingerUp(1, 0.5f, 0.5f);
  const auto& log = recorded.h.app.inputLog().events();
  ASSERT_FALSE(log.empty());
  bool pointer = false;
  for (const InputEvent& e : log) {
    EXPECT_EQ(e.source, InputSource::Touch);
    pointer = pointer || e.kind == InputKind::MouseUp;
  }
  EXPECT_TRUE(pointer);

  Playfield again;
  again.field.pad.play = false;
  InputPlayer player(again.h.app, log, again.h.app.now());
  player.advanceTo(again.h.app.now());
  EXPECT_EQ(again.field.heard, recorded.field.heard);
  EXPECT_FALSE(again.field.heard.empty());
}

// After a stall the real loop's timers skip what they missed (one tick at the stall's end instead
// of 125); the log names the stall, and the replay skips the same, though it runs exact.
TEST(InputLogTest, AStallIsKeptSoThatTheReplaySkipsTheSameTicks) {
  Playfield recorded;
  recorded.h.app.setMaxCatchUp(1000);
  recorded.h.app.inputLog().start(recorded.h.app.now());
  recorded.h.advance(5000);
  recorded.h.advance(80);
  EXPECT_EQ(recorded.field.ticks, 1 + 2);
  const auto log = recorded.h.app.inputLog().events();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, InputKind::CatchUp);
  EXPECT_EQ(log[0].time, 5000);

  Playfield again;
  InputPlayer player(again.h.app, log, again.h.app.now());
  player.advanceTo(5080);
  EXPECT_EQ(again.field.ticks, 1 + 2);
  Playfield exact;  // without the log's word, every tick comes
  InputPlayer plain(exact.h.app, {}, exact.h.app.now());
  plain.advanceTo(5080);
  EXPECT_EQ(exact.field.ticks, 127);
}

}  // namespace
}  // namespace skarrow::ui
