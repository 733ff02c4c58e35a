#include <gtest/gtest.h>

#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "support/TestGame.h"

namespace skarrow::platform {
namespace {

const std::filesystem::path kBuild = SKARROW_BUILD_DIR;

// Pixels of the surface inside `box` for which `match` holds.
template <class Match>
int countPixels(SDL_Surface* s, SDL_Rect box, Match match) {
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
      Uint8 r, g, b;
      SDL_GetRGB(p, s->format, &r, &g, &b);
      n += match(r, g, b);
    }
  return n;
}

// The real start-up screen, drawn as the player sees it: its picture, and its title in bright
// green over it, with no placeholder for a missing picture anywhere.
TEST(GameScreenRenderTest, TheStartUpScreenDrawsItsPictureAndTexts) {
  SdlFonts fonts(kBuild / "fonts");
  testing::TestGame game(fonts);
  game.writeDataFile("Settings", "3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  SurfacePtr shot = renderToSurface(game.app, fonts, kBuild / "pictures", {384, 288, 256, 192});
  ASSERT_TRUE(shot);
  const SDL_Rect whole{0, 0, 256, 192};
  auto magenta = [](Uint8 r, Uint8 g, Uint8 b) { return r > 240 && g < 20 && b > 240; };
  auto brightGreen = [](Uint8 r, Uint8 g, Uint8 b) { return g > 220 && r < 120 && b < 120; };
  auto dialogGreen = [](Uint8 r, Uint8 g, Uint8 b) { return g > r + 30 && g > b + 30; };
  EXPECT_EQ(countPixels(shot.get(), whole, magenta), 0);
  EXPECT_GT(countPixels(shot.get(), {16, 48, 225, 33}, brightGreen), 100);  // "VIZUDUD! IZI"
  EXPECT_GT(countPixels(shot.get(), whole, dialogGreen), 256 * 192 / 2);
}

}  // namespace
}  // namespace skarrow::platform
