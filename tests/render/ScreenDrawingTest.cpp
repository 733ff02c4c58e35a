/*
 * Draws small screens onto a desktop image and checks single pixels or the extent of the text in
 * it. Each test lays out its items in the function given to show, takes a shot into the shared
 * frame, and reads it back through at(), which works in the screen's own coordinates. The label
 * tests add a search for white pixels, so they can judge where text lies without knowing the
 * shapes of the letters.
 */
#include <algorithm>

#include "RenderFixture.h"
#include "ui/Items.h"

namespace skarrow::platform::testing {
namespace {

constexpr ui::Color kGround = ui::colors::kDialogGreen;
constexpr ui::Color kBackdrop = ui::rgb(10, 10, 10);
constexpr ui::Color kMagenta = ui::rgb(255, 0, 255);
constexpr ui::Color kTeal = ui::rgb(0, 200, 200);
constexpr ui::Color kBlue = ui::rgb(0, 0, 255);
constexpr ui::Color kNavy = ui::rgb(0, 0, 64);

class ScreenDrawing : public RenderTest {
 protected:
  // The pixel at a point of the screen `s`.
  ui::Color at(const ui::Screen& s, int x, int y) {
    // The frame holds the whole desktop, so the screen's position is added to reach its own pixel.
    // Nothing checks the bounds here or in pixel(), so the point must lie on the desktop.
    return pixel(frame.get(), static_cast<int>(s.position().x) + x,
                 static_cast<int>(s.position().y) + y);
  }
  // Has to be filled by shot() before at() is called, and again after the screen changes.
  SurfacePtr frame;
};

TEST_F(ScreenDrawing, DrawsEachKindOfItemInItsPlaceOverTheScreenBehindAndClipsToTheScreen) {
  writePicture(pictures.path() / "Tile.png", 8, 8, kTeal);
  // Shown first so that it lies behind the dialog, and placed at the desktop's corner so that
  // pixel 5, 5 belongs to it.
  show<BackScreen>(1024, 768, [](TestScreen& s) { s.backColor = kBackdrop; });
  auto& s = show(256, 192, [](TestScreen& s) {
    s.backColor = kGround;
    s.backPicture = {"Tile", 8, 8};
    auto& box = s.addShape("shpBox", ui::ShapeKind::Rectangle, {10, 100, 30, 20});
    box.filled = true;
    box.fillColor = ui::colors::kRed;
    box.borderVisible = false;
    // Runs from x = 240 to 279 on a screen 256 wide: 250 must be blue, and 258 must show the
    // screen behind.
    auto& edge = s.addShape("shpEdg", ui::ShapeKind::Rectangle, {240, 100, 40, 20});
    edge.filled = true;
    edge.fillColor = kBlue;
    edge.borderColor = kBlue;
    auto& line = s.addLine("linA");
    line.x1 = 60, line.y1 = 100, line.x2 = 100, line.y2 = 100;
    line.color = ui::colors::kGold;
    auto& thick = s.addLine("linB");
    thick.x1 = 60, thick.y1 = 120, thick.x2 = 100, thick.y2 = 120;
    thick.color = ui::colors::kGold;
    thick.lineWidth = 3;
    auto& frameOnly = s.addShape("shpFrm", ui::ShapeKind::Rectangle, {200, 20, 30, 20});
    frameOnly.borderColor = ui::colors::kGold;
    // The border grows inwards: columns 200 to 202 are gold, 203 is clear, and so is 230, just
    // past the box.
    frameOnly.borderWidth = 3;
    auto& ball = s.addShape("shpBal", ui::ShapeKind::Circle, {180, 140, 30, 30});
    ball.filled = true;
    ball.fillColor = ui::colors::kRed;
    ball.borderColor = ui::colors::kWhite;
    ball.borderWidth = 2;
    // Strokes count from the box's own corner: the point at 20, 20 lands on 140, 120 of the
    // screen, and the line would reach x = 200 if the box did not end at 159.
    auto& pic = s.addPictureBox("picBox", {120, 100, 40, 40});
    pic.backColor = kNavy;
    pic.drawLine(0, 0, 80, 0, ui::colors::kWhite);  // runs past the box: clipped to it
    pic.drawPoint(20, 20, ui::colors::kGold);
    s.addImage("imgMissing", 10, 140, {"NoSuchPicture", 40, 30});
    s.addImage("imgTile", 100, 150, {"Tile", 8, 8});
  });
  frame = shot();
  // Stops the test here when there is no image, since the checks below read its pixels directly.
  ASSERT_NE(frame, nullptr);

  EXPECT_EQ(pixel(frame.get(), 5, 5), kBackdrop);  // the screen behind shows around the dialog
  EXPECT_EQ(at(s, 0, 0), kTeal);                   // background picture, unscaled at the corner
  EXPECT_EQ(at(s, 7, 7), kTeal);
  EXPECT_EQ(at(s, 8, 8), kGround);
  EXPECT_EQ(at(s, 20, 110), ui::colors::kRed);
  EXPECT_EQ(at(s, 41, 110), kGround);
  EXPECT_EQ(at(s, 250, 110), kBlue);
  EXPECT_EQ(at(s, 258, 110), kBackdrop);  // the part beyond the screen's edge is not drawn
  EXPECT_EQ(at(s, 80, 100), ui::colors::kGold);
  EXPECT_EQ(at(s, 80, 101), kGround);
  EXPECT_EQ(at(s, 80, 119), ui::colors::kGold);  // three pixels wide
  EXPECT_EQ(at(s, 80, 120), ui::colors::kGold);
  EXPECT_EQ(at(s, 80, 123), kGround);
  EXPECT_EQ(at(s, 200, 20), ui::colors::kGold);  // a frame three pixels wide inside its box
  EXPECT_EQ(at(s, 202, 30), ui::colors::kGold);
  EXPECT_EQ(at(s, 203, 30), kGround);
  EXPECT_EQ(at(s, 230, 30), kGround);
  EXPECT_EQ(at(s, 195, 155), ui::colors::kRed);  // a filled circle with its ring
  EXPECT_EQ(at(s, 195, 140), ui::colors::kWhite);
  // The centre is 195, 155 and the radius 15, while this point is almost 20 away from it.
  EXPECT_EQ(at(s, 181, 141), kGround);  // the box's corner stays clear
  EXPECT_EQ(at(s, 130, 100), ui::colors::kWhite);
  EXPECT_EQ(at(s, 165, 100), kGround);  // the box's stroke stops at the box
  EXPECT_EQ(at(s, 140, 120), ui::colors::kGold);
  EXPECT_EQ(at(s, 125, 130), kNavy);
  EXPECT_EQ(at(s, 103, 153), kTeal);
  EXPECT_EQ(at(s, 108, 153), kGround);
}

TEST_F(ScreenDrawing, MissingPictureIsAMarkedPlaceholderOfItsSize) {
  auto& s = show(256, 192, [](TestScreen& s) {
    s.backColor = kGround;
    s.addImage("imgMissing", 10, 40, {"NoSuchPicture", 40, 30});
  });
  frame = shot();
  ASSERT_NE(frame, nullptr);
  // The placeholder covers x 10 to 49 and y 40 to 69, so these are its four corners and a point on
  // two of its edges.
  for (auto [x, y] : {std::pair{10, 40}, {49, 40}, {10, 69}, {49, 69}, {30, 40}, {10, 55}})
    EXPECT_EQ(at(s, x, y), kMagenta) << x << "," << y;
  // Three points one pixel outside the box, and one inside it that lies between the arms of the
  // cross.
  for (auto [x, y] : {std::pair{50, 40}, {10, 70}, {9, 40}, {30, 50}})
    EXPECT_EQ(at(s, x, y), kGround) << x << "," << y;
  // The cross meets in the middle.
  bool crossed = false;
  // With even sides of 40 and 30 no single pixel is the middle, so the nine around 30, 55 are
  // searched.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) crossed |= at(s, 30 + dx, 55 + dy) == kMagenta;
  EXPECT_TRUE(crossed);
}

// Asking for all three channels tells white from a coloured ground and leaves out pixels with just
// a faint trace of white.
bool isInk(ui::Color c) { return c.r > 128 && c.g > 128 && c.b > 128; }

// The columns and rows of a screen region where white text was drawn.
struct Ink {
  // The limits start the wrong way round so that the first pixel found sets all four. With a count
  // of 0 they mean nothing, so the tests check the count first.
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
};

class LabelDrawing : public ScreenDrawing {
 protected:
  Ink inkIn(const ui::Screen& s, SDL_Rect r) {
    Ink ink;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (isInk(at(s, x, y))) {
          ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
          ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
          ++ink.count;
        }
    return ink;
  }

  static constexpr ui::FontSpec kCommandFont{ui::FontFace::Command, 12, false, false};
};

TEST_F(LabelDrawing, TextStaysInItsBoxAndOnlyTheAccessLetterIsUnderlined) {
  const SDL_Rect box{20, 20, 150, 24};
  auto& s = show(256, 192, [&](TestScreen& s) {
    s.backColor = kGround;
    s.addLabel("lblQut", {20, 20, 150, 24}, {kCommandFont, ui::colors::kWhite, ui::Align::Left},
               "&Quit");
  });
  frame = shot();
  ASSERT_NE(frame, nullptr);
  // Searches the whole screen, not just the box, so that text spilling out of the box is found.
  Ink ink = inkIn(s, {0, 0, 256, 192});
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.minX, box.x);
  EXPECT_LT(ink.maxX, box.x + box.w);
  EXPECT_GE(ink.minY, box.y);
  EXPECT_LT(ink.maxY, box.y + box.h);

  // Measured without the "&", which marks the access letter and takes up no width.
  const int letter = fonts.measure("Q", kCommandFont).w;
  const int word = fonts.measure("Quit", kCommandFont).w;
  // Whether row y is ink from `from` up to but not including `to`; the ends are drawn in by a
  // pixel where it is called, to allow for the edges of the letters.
  auto solidRow = [&](int y, int from, int to) {
    for (int x = from; x < to; ++x)
      if (!isInk(at(s, x, y))) return false;
    return true;
  };
  int underline = -1;
  for (int y = box.y; y < box.y + box.h && underline < 0; ++y)
    if (solidRow(y, box.x + 1, box.x + letter - 1)) underline = y;
  ASSERT_GE(underline, 0) << "no line under the access letter";
  EXPECT_FALSE(solidRow(underline, box.x + letter + 1, box.x + word - 1))
      << "the rest is underlined too";
}

TEST_F(LabelDrawing, TextIsAlignedInItsBox) {
  const SDL_Rect box{20, 60, 200, 24};
  for (ui::Align align : {ui::Align::Left, ui::Align::Center, ui::Align::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    // Takes away the screen of the round before, which has the same type; in the first round there
    // is none yet.
    app.close<TestScreen>();
    auto& s = show(256, 192, [&](TestScreen& s) {
      s.backColor = kGround;
      s.addLabel("lblTxt", {20, 60, 200, 24}, {kCommandFont, ui::colors::kWhite, align}, "Ab");
    });
    frame = shot();
    ASSERT_NE(frame, nullptr);
    Ink ink = inkIn(s, box);
    ASSERT_GT(ink.count, 0);
    const int right = box.x + box.w - 1;
    switch (align) {
      case ui::Align::Left:
        EXPECT_LE(ink.minX - box.x, 3);
        break;
      case ui::Align::Right:
        EXPECT_LE(right - ink.maxX, 3);
        break;
      case ui::Align::Center:
        // Compares the sums of the left and right ends, which are twice the centres, to stay in
        // whole numbers. The box runs from 20 to 219, a sum of 239, and a difference of 6 means
        // the text is 3 pixels off.
        EXPECT_LE(std::abs((ink.minX + ink.maxX) - (box.x + right)), 6);
        break;
    }
  }
}

TEST_F(LabelDrawing, FixedWidthLabelWrapsItsTextWhileAnAutoSizedOneDoesNot) {
  const char* text = "Three words here and more";
  ui::Label* fitted = nullptr;
  auto& s = show(256, 192, [&](TestScreen& s) {
    s.backColor = kGround;
    s.addLabel("lblFix", {10, 10, 90, 20}, {kCommandFont, ui::colors::kWhite}, text);
    // Starts with no size at all; the width checked at the end has to come from measuring the
    // text.
    fitted = &s.addLabel("lblFit", {10, 120, 0, 0},
                         {kCommandFont, ui::colors::kWhite, ui::Align::Left, true}, text);
  });
  frame = shot();
  ASSERT_NE(frame, nullptr);
  const int lineHeight = fonts.measure("A", kCommandFont).h;
  // The screen is split at y = 110, between the two labels, so that the ink of one is not counted
  // for the other.
  Ink wrapped = inkIn(s, {0, 0, 256, 110});
  EXPECT_LT(wrapped.maxX, 10 + 90);
  EXPECT_GT(wrapped.maxY, 10 + lineHeight) << "text went on one line";
  Ink single = inkIn(s, {0, 110, 256, 82});
  EXPECT_LT(single.maxY, 120 + lineHeight);
  EXPECT_GT(single.maxX, 10 + 90);
  EXPECT_EQ(fitted->width, static_cast<float>(fonts.measure(text, kCommandFont).w));
}

}  // namespace
}  // namespace skarrow::platform::testing
