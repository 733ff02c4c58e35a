#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "play/PlayTestSupport.h"
#include "support/TestGame.h"

namespace skarrow::platform {
namespace {

const std::filesystem::path kBuild = SKARROW_BUILD_DIR;
const SDL_Rect kField{0, 0, 1024, 640};

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

// The field drawn at the moment of a zap, with the gentle look or without.
struct ZapFrame {
  SdlFonts fonts{kBuild / "fonts"};
  testing::TestGame game{fonts};
  SurfacePtr still, flash;
  explicit ZapFrame(bool gentle) {
    game.app.controls().gentleFlashes = gentle;
    FrmGam& gam = testing::openPlayfield(game);
    game.script.game.section = 1;
    game.app.dispatch([&] { setupSection(gam); });
    still = renderToSurface(game.app, fonts, kBuild / "pictures", kField);
    game.app.dispatch([&] { zap(gam); });
    flash = renderToSurface(game.app, fonts, kBuild / "pictures", kField);
  }
  // Pixels pure white, and pixels lighter than the same pixel before the zap.
  std::pair<int, int> whiteAndLighter() const {
    int white = 0, lighter = 0;
    for (int y = 0; y < kField.h; ++y)
      for (int x = 0; x < kField.w; ++x) {
        Uint8 r, g, b, r0, g0, b0;
        SDL_GetRGB(pixelAt(flash.get(), x, y), flash->format, &r, &g, &b);
        SDL_GetRGB(pixelAt(still.get(), x, y), still->format, &r0, &g0, &b0);
        white += r == 255 && g == 255 && b == 255;
        lighter += r + g + b > r0 + g0 + b0;
      }
    return {white, lighter};
  }
};

// The zap's flash covers the field in white; the gentle look tints it softly instead, so the
// field stays in sight and no full white field flashes.
TEST(GentleFlashRenderTest, TheGentleZapTintsTheFieldWithoutAWhiteFlash) {
  const int field = kField.w * kField.h;
  ZapFrame plain(false);
  ASSERT_TRUE(plain.still && plain.flash);
  EXPECT_EQ(plain.whiteAndLighter().first, field);

  ZapFrame gentle(true);
  ASSERT_TRUE(gentle.still && gentle.flash);
  const auto [white, lighter] = gentle.whiteAndLighter();
  EXPECT_LT(white, field / 100);
  EXPECT_GT(lighter, field * 9 / 10) << "the tint still shows the zap";
}

// The gentle zap is white at 96 of 255 over the field: every channel of every pixel moves a
// share of 96/255 of its way to white (blended to within 2 of that).
TEST(GentleFlashRenderTest, TheGentleZapIsWhiteAt96Of255OverTheField) {
  ZapFrame gentle(true);
  ASSERT_TRUE(gentle.still && gentle.flash);
  int off = 0;
  std::string first;
  for (int y = 0; y < kField.h; ++y)
    for (int x = 0; x < kField.w; ++x) {
      Uint8 now[3], before[3];
      SDL_GetRGB(pixelAt(gentle.flash.get(), x, y), gentle.flash->format, &now[0], &now[1],
                 &now[2]);
      SDL_GetRGB(pixelAt(gentle.still.get(), x, y), gentle.still->format, &before[0], &before[1],
                 &before[2]);
      for (int c = 0; c < 3; ++c) {
        const double tinted = before[c] + (255.0 - before[c]) * 96 / 255;
        if (std::abs(now[c] - tinted) <= 2) continue;
        if (off++ == 0)
          first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") channel " +
                  std::to_string(c) + ": " + std::to_string(before[c]) + " became " +
                  std::to_string(now[c]) + ", not " + std::to_string(tinted);
      }
    }
  EXPECT_EQ(off, 0) << first;
}

}  // namespace
}  // namespace skarrow::platform
