#include <string>

#include "RenderFixture.h"
#include "platform/SdlRenderer.h"
#include "platform/sdlfree/LruCache.h"

namespace skarrow::platform::testing {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedEntryWhenFull) {
  LruCache<std::string, int> cache(2);
  int made = 0;
  // Each value is the number of the call that made it: a is 1, b is 2, c is 3. A repeated 1
  // therefore shows a hit, and a 4 a new call.
  auto make = [&] { return ++made; };
  cache.get("a", make);
  cache.get("b", make);
  EXPECT_EQ(cache.get("a", make), 1);  // a hit, and now the most recent
  cache.get("c", make);
  EXPECT_TRUE(cache.contains("a"));
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_TRUE(cache.contains("c"));
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.get("b", make), 4);  // made again after it was dropped
}

class TextCacheBound : public RenderTest {};

TEST_F(TextCacheBound, ManyDifferentTextsKeepTheCacheBoundedAndDroppedTextsDrawAgain) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(software, nullptr);
  SdlRenderer renderer(software.get(), fonts, pictures.path(), 8);
  ui::Label* label = nullptr;
  show(256, 192, [&](TestScreen& s) {
    s.backColor = ui::colors::kBlack;
    label = &s.addLabel("lblScr", {0, 0, 256, 40},
                        {{ui::FontFace::Body, 12, true}, ui::colors::kWhite});
  });
  for (int score = 0; score < 100; ++score) {
    label->setText(std::to_string(score));
    renderer.draw(app);
    ASSERT_LE(renderer.cachedTexts(), 8u);
  }
  label->setText("0");  // dropped long ago
  SDL_SetRenderDrawColor(software.get(), 0, 0, 0, 255);
  // The surface still holds the numbers drawn before; without clearing, their pixels would count
  // as ink.
  SDL_RenderClear(software.get());
  renderer.draw(app);
  SDL_RenderPresent(software.get());
  int ink = 0;
  // The screen is centred on the 1024 x 768 desktop, at (1024 - 256) / 2 = 384 and (768 - 192) / 2
  // = 288; the label covers its top 40 rows.
  for (int y = 288; y < 328; ++y)
    for (int x = 384; x < 640; ++x) ink += pixel(surface.get(), x, y).r > 128;
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace skarrow::platform::testing
