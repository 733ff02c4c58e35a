// Frames drawn between two ticks of the game clock, on the real playfield with the game's
// pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "RenderFixture.h"
#include "game/FrmGam.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "play/PlayTestSupport.h"
#include "support/TestGame.h"
#include "ui/Gallery.h"

namespace skarrow::platform {
namespace {

const std::filesystem::path kBuild = SKARROW_BUILD_DIR;
constexpr SDL_Rect kDesktop{0, 0, ui::kDesktopWidth, ui::kDesktopHeight};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  return true;
}

// The figure walks east at full energy with the view kept on it (scrolling 5): every tick the
// scene moves 10 pixels west. One tick has run.
struct SmoothFrameTest : ::testing::Test {
  SmoothFrameTest() {
    game.app.setDrawsBetweenTicks(true);
    Script& s = game.script;
    s.settings.scrolling = 4;
    s.game.energy = 100;
    s.play.timeLeft = 100;
    s.play.arrowRight = true;
    gam.Player->visible = true;
    coin.setPicture(ui::Gallery::get("GoldCoin"));
    coin.top = 200;
    coin.visible = true;
    s.play.objectCount = 1;
  }
  // One tick, the coin standing at `coinLeft` before it.
  void tickWithCoinAt(float coinLeft) {
    coin.left = coinLeft;
    before = shot();
    gam.tmrTim->start();
    game.advance(40);
    tick = static_cast<double>(game.app.now());
  }
  SurfacePtr shot(std::optional<double> at = std::nullopt) {
    return renderToSurface(game.app, fonts, kBuild / "pictures", kDesktop, at);
  }
  SdlFonts fonts{kBuild / "fonts"};
  skarrow::testing::TestGame game{fonts};
  FrmGam& gam = skarrow::testing::openPlayfield(game);
  ui::Image& coin = *gam.Object[0];
  double tick = 0;
  SurfacePtr before;  // the frame before the tick
};

TEST_F(SmoothFrameTest, AFrameAtTheNextTicksMomentIsTheTicksOwnFrame) {
  tickWithCoinAt(700);
  SurfacePtr today = shot(), atTick = shot(tick + 40);
  ASSERT_TRUE(today && atTick);
  EXPECT_TRUE(samePixels(today.get(), atTick.get()));
}

TEST_F(SmoothFrameTest, HalfwayTheSceneIsDrawnHalfAStepBehind) {
  tickWithCoinAt(700);
  SurfacePtr today = shot(), halfway = shot(tick + 20);
  ASSERT_TRUE(today && halfway);
  EXPECT_FALSE(samePixels(today.get(), halfway.get()));
  // The coin stands 10 pixels west of where it stood; halfway it is drawn 5 pixels east of that.
  const int x = static_cast<int>(coin.left), y = static_cast<int>(coin.top);
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 16; ++dx)
      ASSERT_EQ(testing::pixel(today.get(), x + dx, y + dy),
                testing::pixel(halfway.get(), x + 5 + dx, y + dy))
          << dx << "," << dy;
}

// A coin at a fraction of a pixel is drawn on the nearest whole pixel standing still; on its way
// it goes between those whole pixels, so the frames at both ends of the tick are the classic
// ones: at the tick's moment the frame before it, just before the next tick the tick's own.
TEST_F(SmoothFrameTest, AFractionalItemIsDrawnAsStandingStillAtBothEndsOfItsSlide) {
  tickWithCoinAt(690.6f);
  ASSERT_FLOAT_EQ(coin.left, 680.6f);
  SurfacePtr today = shot(), atTick = shot(tick), justBefore = shot(tick + 39.9);
  ASSERT_TRUE(before && today && atTick && justBefore);
  // The tick changed the figure's walking picture too: compare around the coin.
  for (int y = 190; y < 226; ++y)
    for (int x = 670; x < 720; ++x)
      ASSERT_EQ(testing::pixel(before.get(), x, y), testing::pixel(atTick.get(), x, y))
          << "at the tick's moment, " << x << "," << y;
  EXPECT_TRUE(samePixels(today.get(), justBefore.get())) << "0.1 ms before the next tick";
  EXPECT_TRUE(samePixels(today.get(), shot(tick + 40).get())) << "at the next tick";
}

}  // namespace
}  // namespace skarrow::platform
