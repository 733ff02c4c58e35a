#include <gtest/gtest.h>

#include <vector>

#include "platform/WindowedLayout.h"

namespace skarrow::platform {
namespace {

TEST(WindowedLayout, TheScaleIsTheLargestWholeOneThatFitsWithTheDecorationsAndAtLeastOne) {
  struct Case {
    SDL_Rect usable;
    Decorations decorations;
    int scale;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {}, 1},             // twice would be 1536 rows
      {{0, 0, 2048, 1536}, {}, 2},             // exactly twice
      {{0, 0, 2048, 1536}, {30, 1, 1, 1}, 1},  // the title bar no longer leaves room
      {{0, 0, 3840, 2160}, {30, 2, 2, 2}, 2},  // three times would be 2304 rows
      {{0, 0, 5120, 2880}, {}, 3},
      {{0, 0, 3840, 1500}, {}, 1},  // the height decides
      {{0, 0, 800, 600}, {}, 1},    // a smaller display still gets the whole desktop
      {{0, 0, 0, 0}, {}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(windowScale(c.usable, c.decorations), c.scale) << c.usable.w << "x" << c.usable.h;
}

TEST(WindowedLayout, TheWindowWithItsDecorationsIsCentredOnTheUsableAreaAndStaysOnIt) {
  // A panel of 40 rows on top of a 3840 x 2160 display, decorations 30 above and 2 around.
  WindowLayout centred = windowedLayout({0, 40, 3840, 2120}, {30, 2, 2, 2});
  EXPECT_EQ(centred.mode, WindowMode::Windowed);
  const SDL_Rect expectedWindow{(3840 - 2052) / 2 + 2, 40 + (2120 - 1568) / 2 + 30, 2048, 1536};
  EXPECT_TRUE(SDL_RectEquals(&centred.window, &expectedWindow));
  const SDL_Rect desktop{0, 0, 1024, 768};
  EXPECT_TRUE(SDL_RectEquals(&centred.view, &desktop));

  // On a second display too small for the desktop, the corner stays on the display.
  WindowLayout small = windowedLayout({1920, 0, 800, 600}, {20, 1, 1, 1});
  const SDL_Rect corner{1921, 20, 1024, 768};
  EXPECT_TRUE(SDL_RectEquals(&small.window, &corner));
}

TEST(WindowedLayout, TheChoiceOfAWindowTakesEffectOnlyWhileTheBackdropShows) {
  const SDL_Rect display{0, 0, 2560, 1440}, usable{0, 0, 2560, 1400};
  const std::vector<ScreenArea> dialogOnly{{{384, 288, 256, 192}, false}};
  const std::vector<ScreenArea> withBackdrop{{{0, 0, 1024, 768}, true},
                                             {{384, 288, 256, 192}, false}};

  auto windowed = layoutFor(DisplayMode::Window, withBackdrop, display, usable, {});
  ASSERT_TRUE(windowed);
  EXPECT_EQ(windowed->mode, WindowMode::Windowed);
  EXPECT_EQ(windowed->window.w, 1024);  // twice would be 1536 rows on 1400

  auto full = layoutFor(DisplayMode::FullScreen, withBackdrop, display, usable, {});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->mode, WindowMode::Full);
  EXPECT_TRUE(SDL_RectEquals(&full->window, &display));

  for (DisplayMode mode : {DisplayMode::Window, DisplayMode::FullScreen}) {
    auto fitted = layoutFor(mode, dialogOnly, display, usable, {});
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->mode, WindowMode::Fitted);
    EXPECT_FALSE(layoutFor(mode, {}, display, usable, {}));
  }
  // Without the backdrop a dialog keeps the size it has on the desktop the player chose.
  EXPECT_EQ(layoutFor(DisplayMode::Window, dialogOnly, display, usable, {})->window.w, 256);
  EXPECT_EQ(layoutFor(DisplayMode::FullScreen, dialogOnly, display, usable, {})->window.w, 480);
}

TEST(WindowedLayout, AWindowedDesktopMapsTheMouseAtItsWholeScale) {
  WindowLayout layout = windowedLayout({0, 0, 2048, 1536}, {});
  ViewTransform t = transformFor(layout, 2048, 1536);
  EXPECT_FLOAT_EQ(t.scale, 2.0f);
  ui::Point p = toDesktop(t, 1001, 401);
  EXPECT_FLOAT_EQ(p.x, 500.5f);
  EXPECT_FLOAT_EQ(p.y, 200.5f);
}

}  // namespace
}  // namespace skarrow::platform
