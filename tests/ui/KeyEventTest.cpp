#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fakes.h"
#include "ui/KeyCodes.h"
#include "ui/PlayActions.h"

namespace skarrow::ui {
namespace {

// Writes down each key as the App says it came: from where, and whether it repeats.
struct KeyWitness : Screen {
  explicit KeyWitness(App& app) : Screen(app, "frmKey", 200, 100) {}
  void load() override {}
  void keyDown(int key) override { note("down", key); }
  void keyUp(int key) override { note("up", key); }
  void note(const char* what, int key) {
    const KeyEvent& e = app().currentKey();
    static const char* kSources[] = {"keyboard", "pad", "touch", "mouse"};
    EXPECT_EQ(e.key, key);
    log.push_back(std::string(what) + " " + std::to_string(key) + " " +
                  kSources[static_cast<int>(e.source)] + (e.repeat ? " repeat" : ""));
  }
  std::vector<std::string> log;
};

struct KeyEventTest : ::testing::Test {
  testing::Harness h;
  KeyWitness& screen = h.app.screen<KeyWitness>([this] { return new KeyWitness(h.app); });
  void SetUp() override { h.app.show(screen); }
};

TEST_F(KeyEventTest, TheScreenCanTellTheKeyboardsRepeatsFromItsPresses) {
  h.app.keyDown(keys::kSpace);
  h.app.keyDown(KeyEvent{keys::kSpace, InputSource::Keyboard, true});
  h.app.keyUp(keys::kSpace);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"down 32 keyboard", "down 32 keyboard repeat",
                                                  "up 32 keyboard"}));
  EXPECT_EQ(h.app.currentKey().key, 0) << "no key outside its own event";
}

TEST_F(KeyEventTest, ThePadAndTheFingersNameThemselves) {
  // A screen with nothing to focus: the pad's Start and a tap are the key that goes on.
  h.app.pad().press(PadButton::Start);
  h.app.pad().release(PadButton::Start);
  h.app.touch().setView(
      {static_cast<float>(kDesktopWidth),
       static_cast<float>(kDesktopHeight),
       {0, 0, static_cast<float>(kDesktopWidth), static_cast<float>(kDesktopHeight)}});
  const Point middle{screen.position().x + 100, screen.position().y + 50};
  h.app.touch().fingerDown(1, middle.x, middle.y);
  h.app.touch().fingerUp(1, middle.x, middle.y);
  pressAction(h.app, PlayAction::Zap, InputSource::Touch);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"down 32 pad", "up 32 pad", "down 32 touch",
                                                  "up 32 touch", "down 13 touch"}));
}

// Typing with the pad, Left erases: the screen hears Backspace from the pad, and while Left is
// held (after 400 ms, then every 90 ms) as its repeats.
TEST_F(KeyEventTest, ThePadsErasingInATypingFieldNamesThePadAndItsRepeats) {
  Label& field = screen.addLabel("lblTyp", {0, 0, 100, 20}, {});
  screen.pad.typing.field = &field;
  h.app.pad().press(PadButton::Left);  // the first touch only shows where the focus stands
  h.app.pad().release(PadButton::Left);
  h.app.pad().press(PadButton::Left);
  h.advance(400);
  h.app.pad().release(PadButton::Left);
  ASSERT_GE(screen.log.size(), 3u) << ::testing::PrintToString(screen.log);
  EXPECT_EQ(screen.log[0], "down 8 pad");
  EXPECT_EQ(screen.log[1], "down 8 pad repeat");
  EXPECT_EQ(screen.log.back(), "up 8 pad");
}

}  // namespace
}  // namespace skarrow::ui
