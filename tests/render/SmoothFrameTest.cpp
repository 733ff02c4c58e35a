// Frames drawn between two ticks of the game clock, on the real playfield with the game's
// pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "game/FrmGam.h"
#include "RenderFixture.h"
#include "play/PlayTestSupport.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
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
    Script& s = game.script;
    s.settings.scrolling = 4;
    s.game.energy = 100;
    s.play.timeLeft = 100;
    s.play.arrowRight = true;
    gam.Player->visible = true;
    coin.setPicture(ui::Gallery::get("GoldCoin"));
    coin.left = 700;
    coin.top = 200;
    coin.visible = true;
    s.play.objectCount = 1;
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
};

TEST_F(SmoothFrameTest, AFrameAtTheNextTicksMomentIsTheTicksOwnFrame) {
  SurfacePtr today = shot(), atTick = shot(tick + 40);
  ASSERT_TRUE(today && atTick);
  EXPECT_TRUE(samePixels(today.get(), atTick.get()));
}

TEST_F(SmoothFrameTest, HalfwayTheSceneIsDrawnHalfAStepBehind) {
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

}  // namespace
}  // namespace skarrow::platform
