#include "platform/WindowLayout.h"

#include <gtest/gtest.h>

namespace skarrow::platform {
namespace {

constexpr SDL_Rect kDisplay{0, 0, 1280, 1024};

void expectRect(const SDL_Rect& r, int x, int y, int w, int h) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.w, w);
  EXPECT_EQ(r.h, h);
}

TEST(WindowLayout, SmallScreensGetAWindowOfTheirBoundsAtTheDesktopsScaleCentredOnTheDisplay) {
  ScreenArea startUp{{384, 288, 256, 192}, false};
  // The scale is the smaller of 1280 / 1024 = 1.25 and 1024 / 768 = 1.33, so 256 x 192 becomes 320
  // x 240, placed at (1280 - 320) / 2 = 480 and (1024 - 240) / 2 = 392.
  auto one = chooseLayout(std::vector{startUp}, kDisplay);  // 1.25 times
  ASSERT_TRUE(one);
  EXPECT_EQ(one->mode, WindowMode::Fitted);
  expectRect(one->view, 384, 288, 256, 192);
  expectRect(one->window, 480, 392, 320, 240);

  // The display's own origin must be added: the scale is 1080 / 768 = 1.40625, and the 360 pixels
  // of width leave 780 on each side, counted from 1280.
  auto onSecondDisplay = chooseLayout(std::vector{startUp}, SDL_Rect{1280, 0, 1920, 1080});
  ASSERT_TRUE(onSecondDisplay);
  expectRect(onSecondDisplay->window, 1280 + 780, 405, 360, 270);

  auto small = chooseLayout(std::vector{startUp}, SDL_Rect{0, 0, 800, 600});
  ASSERT_TRUE(small);
  expectRect(small->window, 300, 225, 200, 150);

  // Two areas share one window around both: columns 100 to 640 and rows 288 to 792. At 1.25 times
  // that is 675 x 630, and the left edge of 302.5 is cut to 302.
  auto two = chooseLayout(std::vector{startUp, ScreenArea{{100, 600, 256, 192}, false}}, kDisplay);
  ASSERT_TRUE(two);
  expectRect(two->view, 100, 288, 540, 504);
  expectRect(two->window, 302, 197, 675, 630);
}

// The quit dialog over the backdrop and the farewell after it, alone, come at one size.
TEST(WindowLayout, ADialogKeepsItsSizeWithAndWithoutTheBackdrop) {
  const ScreenArea dialog{{384, 288, 256, 192}, false};
  const ScreenArea backdrop{{0, 0, 1024, 768}, true};
  for (SDL_Rect display :
       {SDL_Rect{0, 0, 1920, 1080}, SDL_Rect{0, 0, 1280, 1024}, SDL_Rect{0, 0, 1366, 768},
        SDL_Rect{0, 0, 1280, 800}, SDL_Rect{0, 0, 3840, 2160}, SDL_Rect{0, 0, 800, 600}}) {
    auto full = chooseLayout(std::vector{backdrop, dialog}, display);
    auto fitted = chooseLayout(std::vector{dialog}, display);
    ASSERT_TRUE(full && fitted);
    const ViewTransform withBackdrop = transformFor(*full, display.w, display.h);
    const ViewTransform alone = transformFor(*fitted, fitted->window.w, fitted->window.h);
    EXPECT_NEAR(alone.scale, withBackdrop.scale, 1e-6) << display.w << "x" << display.h;
    EXPECT_NEAR(alone.scale, desktopScale(display), 1e-6) << display.w << "x" << display.h;
  }
}

TEST(WindowLayout, TheBackdropMakesTheWindowFillTheDisplayAndNothingVisibleKeepsIt) {
  auto full = chooseLayout(
      std::vector{ScreenArea{{0, 0, 1024, 768}, true}, ScreenArea{{384, 288, 256, 192}, false}},
      SDL_Rect{0, 0, 1920, 1080});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->mode, WindowMode::Full);
  expectRect(full->window, 0, 0, 1920, 1080);
  expectRect(full->view, 0, 0, 1024, 768);
  EXPECT_FALSE(chooseLayout(std::vector<ScreenArea>{}, kDisplay));
}

TEST(WindowLayout, MousePositionsMapBackToTheDesktopInBothModes) {
  struct Case {
    WindowLayout layout;
    int outW, outH;
    float px, py, x, y;
  };
  const WindowLayout fitted{WindowMode::Fitted, {480, 392, 320, 240}, {384, 288, 256, 192}};
  // The window is left at zero because the mapping in full mode has to come from the output size
  // passed to transformFor.
  const WindowLayout full{WindowMode::Full, {0, 0, 0, 0}, {0, 0, 1024, 768}};
  // The expected values need margins in whole desktop pixels: (1024 / 1.25 - 768) / 2 = 25.6
  // counts as 25, so row 531.25 maps to 531.25 / 1.25 - 25 = 400.
  const Case cases[] = {
      {fitted, 320, 240, 12.5f, 25, 394, 308},     // 1.25 times, offset by the part shown
      {full, 2048, 1536, 100, 50, 50, 25},         // twice the size, no margins
      {full, 1280, 1024, 640, 531.25f, 512, 400},  // 1.25 times, 25 black rows above
      {full, 1280, 1024, 0, 0, 0, -25},            // in the black margin: above the desktop
      {full, 1920, 1080, 960, 540, 512.67f, 384},  // 1.40625 times, 170 black columns left
  };
  for (const Case& c : cases) {
    ViewTransform t = transformFor(c.layout, c.outW, c.outH);
    ui::Point p = toDesktop(t, c.px, c.py);
    EXPECT_NEAR(p.x, c.x, 0.01) << c.outW << "x" << c.outH;
    EXPECT_NEAR(p.y, c.y, 0.01) << c.outW << "x" << c.outH;
  }
}

// A phone's screen (CSS pixels) is far smaller than the desktop: a screen alone comes as large as
// fits it, centred; upright, the desktop's picture stands at the top.
TEST(WindowLayout, OnAPhoneALoneScreenFillsItAndUprightThePictureStandsAtTheTop) {
  const ScreenArea chooser{{384, 288, 256, 192}, false};
  auto across = chooseLayout(std::vector{chooser}, SDL_Rect{0, 0, 844, 390});
  ASSERT_TRUE(across);
  expectRect(across->window, 162, 0, 520, 390);  // 390 / 192 times
  auto upright = chooseLayout(std::vector{chooser}, SDL_Rect{0, 0, 390, 844});
  ASSERT_TRUE(upright);
  expectRect(upright->window, 0, 275, 390, 293);  // 390 / 256 times

  const WindowLayout full{WindowMode::Full, {0, 0, 0, 0}, {0, 0, 1024, 768}};
  const ViewTransform tall = transformFor(full, 1080, 2340);  // 1080 / 1024 times
  EXPECT_NEAR(tall.origin.y, 0, 1e-6) << "no black rows above";
  EXPECT_NEAR(tall.origin.x, 0, 1e-6);
  const ViewTransform wide = transformFor(full, 2340, 1080);  // 1.40625 times, 320 columns left
  EXPECT_NEAR(wide.origin.x, -320, 1e-6);
  EXPECT_NEAR(wide.origin.y, 0, 1e-6);
}

}  // namespace
}  // namespace skarrow::platform
