#include "platform/WindowedLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace skarrow::platform {
namespace {

TEST(WindowedLayout,
     TheScaleIsTheLargestWholeOneThatFitsWithTheDecorationsElseTheFractionThatFits) {
  struct Case {
    SDL_Rect usable;
    Decorations decorations;
    float scale;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {}, 1},             // twice would be 1536 rows
      {{0, 0, 2048, 1536}, {}, 2},             // exactly twice
      {{0, 0, 2048, 1536}, {30, 1, 1, 1}, 1},  // the title bar no longer leaves room
      {{0, 0, 3840, 2160}, {30, 2, 2, 2}, 2},  // three times would be 2304 rows
      {{0, 0, 5120, 2880}, {}, 3},
      {{0, 0, 3840, 1500}, {}, 1},  // the height decides
      {{0, 0, 1024, 768}, {}, 1},   // just fits
      // A 1366 x 768 laptop with its task bar: 728 rows, less a title bar and a frame.
      {{0, 0, 1366, 728}, {31, 8, 8, 8}, 689.0f / 768},
      {{0, 0, 1024, 728}, {30, 1, 1, 1}, 697.0f / 768},  // a 1024 x 768 display with a panel
      {{0, 0, 800, 600}, {}, 0.78125f},                  // 800 / 1024 = 600 / 768
      {{0, 0, 1000, 768}, {}, 1000.0f / 1024},           // the width decides
      {{0, 0, 0, 0}, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(windowScale(c.usable, c.decorations), c.scale)
        << c.usable.w << "x" << c.usable.h;
}

// Where the window with its frame would not fit above the task bar, it opens smaller; where even
// that would leave it less than half the desktop's size, the desktop fills the display.
TEST(WindowedLayout, ASmallDisplayGetsASmallerWindowOrTheFullDisplay) {
  const std::vector<ScreenArea> withBackdrop{{{0, 0, 1024, 768}, true}};
  struct Case {
    SDL_Rect display, usable;
    Decorations decorations;
    WindowMode mode;
    SDL_Rect window;
  };
  const Case cases[] = {
      // 1366 x 768 with a 40-row task bar: 689 rows of desktop, 918 across.
      {{0, 0, 1366, 768},
       {0, 0, 1366, 728},
       {31, 8, 8, 8},
       WindowMode::Windowed,
       {(1366 - 934) / 2 + 8, 31, 918, 689}},
      // 1280 x 800 with a panel on top: the desktop's own size still fits.
      {{0, 0, 1280, 800},
       {0, 27, 1280, 773},
       {0, 0, 0, 0},
       WindowMode::Windowed,
       {128, 27 + 2, 1024, 768}},
      {{0, 0, 640, 440}, {0, 0, 640, 400}, {}, WindowMode::Windowed, {53, 0, 533, 400}},
      {{0, 0, 640, 400}, {0, 0, 600, 360}, {}, WindowMode::Full, {0, 0, 640, 400}},
      {{0, 0, 1366, 768}, {0, 0, 0, 0}, {}, WindowMode::Full, {0, 0, 1366, 768}},
  };
  for (const Case& c : cases) {
    auto layout = layoutFor(DisplayMode::Window, withBackdrop, c.display, c.usable, c.decorations);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->mode, c.mode) << c.usable.w << "x" << c.usable.h;
    EXPECT_TRUE(SDL_RectEquals(&layout->window, &c.window))
        << c.usable.w << "x" << c.usable.h << ": " << layout->window.x << "," << layout->window.y
        << " " << layout->window.w << "x" << layout->window.h;
  }
}

TEST(WindowedLayout, TheWindowWithItsDecorationsIsCentredOnTheUsableArea) {
  // A panel of 40 rows on top of a 3840 x 2160 display, decorations 30 above and 2 around.
  WindowLayout centred = windowedLayout({0, 40, 3840, 2120}, {30, 2, 2, 2});
  EXPECT_EQ(centred.mode, WindowMode::Windowed);
  const SDL_Rect expectedWindow{(3840 - 2052) / 2 + 2, 40 + (2120 - 1568) / 2 + 30, 2048, 1536};
  EXPECT_TRUE(SDL_RectEquals(&centred.window, &expectedWindow));
  const SDL_Rect desktop{0, 0, 1024, 768};
  EXPECT_TRUE(SDL_RectEquals(&centred.view, &desktop));

  // On a second display smaller than the desktop, the whole window fits on it, scaled down:
  // 579 rows are left of 600 (0.7539 of 768), 772 across.
  WindowLayout small = windowedLayout({1920, 0, 800, 600}, {20, 1, 1, 1});
  const SDL_Rect onIt{1920 + (800 - 774) / 2 + 1, 20, 772, 579};
  EXPECT_TRUE(SDL_RectEquals(&small.window, &onIt));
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
