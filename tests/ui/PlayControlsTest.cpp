#include "ui/PlayControls.h"

#include <gtest/gtest.h>

#include "ui/KeyCodes.h"

namespace skarrow::ui {
namespace {

using A = PlayAction;

TEST(PlayControlsTest, AKeyOfPlayTakenByAnotherActionSwapsWithIt) {
  PlayControls c = PlayControls::defaults();
  EXPECT_EQ(c.bindKey(A::Shoot, keys::letter('P')), BindRefusal::Accepted);
  EXPECT_EQ(c.keyOf(A::Shoot), keys::letter('P'));
  EXPECT_EQ(c.keyOf(A::Pause), keys::kSpace) << "pause takes what shoot had";
  EXPECT_EQ(c.keyOf(A::Continue), keys::kSpace) << "going on is heard apart from play";
  EXPECT_EQ(c.actionOfKey(keys::kSpace), A::Pause);

  // Going on shares a key with play freely, and takes nothing from it.
  EXPECT_EQ(c.bindKey(A::Continue, keys::kUp), BindRefusal::Accepted);
  EXPECT_EQ(c.keyOf(A::Up), keys::kUp);
  EXPECT_EQ(c.keyOf(A::Continue), keys::kUp);

  // The same for the pad's buttons.
  EXPECT_EQ(c.bindButton(A::Zap, PadButton::South), BindRefusal::Accepted);
  EXPECT_EQ(c.buttonOf(A::Zap), PadButton::South);
  EXPECT_EQ(c.buttonOf(A::Shoot), PadButton::West);
  EXPECT_EQ(c.buttonOf(A::Continue), PadButton::South);
}

TEST(PlayControlsTest, TheMenusKeysAndBackingOutButtonsAreRefused) {
  struct Case {
    A action;
    int key;
    BindRefusal refusal;
  };
  const Case cases[] = {
      {A::Shoot, keys::functionKey(1), BindRefusal::MenuKey},
      {A::Up, keys::functionKey(12), BindRefusal::MenuKey},
      {A::Pause, keys::kEscape, BindRefusal::MenuKey},
      {A::Continue, keys::kEnter, BindRefusal::MenuKey},
      {A::Shoot, keys::kTab, BindRefusal::MenuKey},
      {A::Shoot, keys::kBackTab, BindRefusal::MenuKey},
      {A::Left, 0, BindRefusal::Unknown},
      {A::Zap, keys::kEnter, BindRefusal::Accepted},    // its own default comes back
      {A::Shoot, keys::kEnter, BindRefusal::Accepted},  // a key of play already
      {A::Shoot, keys::kControl, BindRefusal::Accepted},
  };
  for (const Case& c : cases) {
    PlayControls controls = PlayControls::defaults();
    if (c.key == keys::kEnter) controls.bindKey(A::Zap, keys::letter('Z'));
    const PlayControls before = controls;
    EXPECT_EQ(controls.bindKey(c.action, c.key), c.refusal) << c.key;
    if (c.refusal != BindRefusal::Accepted)
      EXPECT_EQ(controls, before) << c.key;
    else
      EXPECT_EQ(controls.keyOf(c.action), c.key);
  }
  PlayControls controls = PlayControls::defaults();
  EXPECT_EQ(controls.bindButton(A::Shoot, PadButton::East), BindRefusal::BackButton);
  EXPECT_EQ(controls.bindButton(A::Pause, PadButton::Back), BindRefusal::BackButton);
  EXPECT_EQ(controls, PlayControls::defaults());
}

TEST(PlayControlsTest, SwappedAAndBAreNamedTheOtherWay) {
  EXPECT_STREQ(padButtonName(PadButton::South), "A");
  EXPECT_STREQ(padButtonName(PadButton::East), "B");
  EXPECT_STREQ(padButtonName(PadButton::South, true), "B");
  EXPECT_STREQ(padButtonName(PadButton::East, true), "A");
  EXPECT_STREQ(padButtonName(PadButton::West, true), "X");
  for (int b = 0; b < kPadButtons; ++b)
    EXPECT_EQ(padButtonNamed(padButtonName(static_cast<PadButton>(b))), static_cast<PadButton>(b));
  EXPECT_EQ(padButtonNamed("Z"), std::nullopt);
}

}  // namespace
}  // namespace skarrow::ui
