/*
 * Checks how labels turn marked-up text into shown text, size themselves, carry a shadow twin and
 * light up under the pointer. The fixture puts one small dialog on a Harness, whose fixed metrics
 * make each width a plain product of characters and pixel size. The lighting test sends mouse
 * moves through the App, so it covers hit testing and the CommandGroup together.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "ui/LitRule.h"

namespace skarrow::ui {
namespace {

struct Dialog : Screen {
  explicit Dialog(App& app) : Screen(app, "dialog", 256, 192) {}
};

class LabelTest : public ::testing::Test {
 protected:
  testing::Harness h;
  // The harness must be declared before this member, since its App is used to make the screen.
  Dialog& screen = h.app.screen<Dialog>([&] { return new Dialog(h.app); });
  LabelStyle command{{FontFace::Command, 12, false}, colors::kWhite, Align::Center, true};
};

TEST(AccessTextTest, MarkupIsResolved) {
  // underline is an index into the shown text, not the marked-up one: in "Save && &Quit" the Q
  // stands at 10, but at 7 once the marks are resolved. Without an access letter the pair is -1
  // and 0.
  struct Case {
    const char* text;
    const char* shown;
    int underline;
    char32_t letter;
  } cases[] = {
      {"Info && Credits", "Info & Credits", -1, 0},
      {"&Yes, Quit Program", "Yes, Quit Program", 0, U'Y'},
      {"Zu&rücksetzen", "Zurücksetzen", 2, U'R'},
      {"&Si, Finire", "Si, Finire", 0, U'S'},
      {"Save && &Quit", "Save & Quit", 7, U'Q'},
      {"trailing &", "trailing ", -1, 0},
  };
  for (const Case& c : cases) {
    AccessText a = parseAccessText(c.text);
    EXPECT_EQ(a.shown, c.shown) << c.text;
    EXPECT_EQ(a.underlineStart, c.underline) << c.text;
    EXPECT_EQ(a.letter, c.letter) << c.text;
  }
}

TEST_F(LabelTest, TwinFollowsTextAndSitsAtItsOffset) {
  Label& l = screen.addLabelWithTwin("lblTtl", {16, 48, 225, 33}, command, 2);
  l.setText("VIZUDUD! IZI");
  ASSERT_NE(l.twin(), nullptr);
  EXPECT_EQ(l.twin()->name(), "lblTtlShd");
  EXPECT_EQ(l.twin()->text(), "VIZUDUD! IZI");
  EXPECT_EQ(l.twin()->left, 18);
  EXPECT_EQ(l.twin()->top, 50);
  EXPECT_EQ(l.twin()->color(), colors::kBlack);
  // The twin is created first, so it lies behind its label.
  EXPECT_EQ(screen.items().front().get(), l.twin());
}

TEST_F(LabelTest, AutoSizedLabelFollowsItsShownTextKeepingItsLeftEdge) {
  Label& l = screen.addLabel("lblCmd", {93, 96, 1, 1}, command, "&Deutsch");
  EXPECT_EQ(l.width, 7 * 8);  // "Deutsch": seven characters of 16 px at half width
  EXPECT_EQ(l.left, 93);
  l.setPoints(18);
  // 18 points are 24 pixels, so each of the seven characters is now 12 wide.
  EXPECT_EQ(l.width, 7 * 12);
}

// Follows the light from one command to the other and then off both. Each check looks at label and
// twin, because the lit state changes the label's colour and weight but the twin's colour and
// size.
TEST_F(LabelTest, LitRuleLightsOneCommandAndItsGlowPutsItOut) {
  CommandGroup group;
  Label& yes = screen.addLabelWithTwin("lblOK", {52, 96, 0, 0}, command, 2, colors::kBlack, "&Yes");
  Label& no = screen.addLabelWithTwin("lblCcl", {23, 128, 0, 0}, command, 2, colors::kBlack, "&No");
  group.add(yes);
  group.add(no);
  h.app.dispatch([&] { h.app.show(screen); });
  // The App takes desktop coordinates while labels are placed within the dialog, so its position
  // is added to each point below.
  const float x0 = screen.position().x, y0 = screen.position().y;

  h.app.mouseMove(x0 + 53, y0 + 97);
  EXPECT_EQ(yes.color(), colors::kGold);
  EXPECT_TRUE(yes.font().bold);
  EXPECT_EQ(yes.twin()->color(), colors::kGlow);
  EXPECT_EQ(yes.twin()->font().points, 18);
  EXPECT_TRUE(h.app.handPointerWanted());

  h.app.mouseMove(x0 + 24, y0 + 129);  // straight onto the other command
  EXPECT_EQ(yes.color(), colors::kWhite);
  EXPECT_EQ(no.color(), colors::kGold);

  // Just past the command's right edge the enlarged glow still lies under the pointer.
  h.app.mouseMove(x0 + no.left + no.width + 1, y0 + 129 + 2);
  EXPECT_EQ(no.color(), colors::kWhite);
  EXPECT_FALSE(no.font().bold);
  EXPECT_EQ(no.twin()->font().points, 12);
  EXPECT_FALSE(h.app.handPointerWanted());
}

}  // namespace
}  // namespace skarrow::ui
