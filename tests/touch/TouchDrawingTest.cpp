#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TouchSupport.h"
#include "app/FrmNam.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "play/PlayTestSupport.h"

namespace skarrow {
namespace {

using testing::Fingers;
const std::filesystem::path kBuild = SKARROW_BUILD_DIR;

// The playfield in play in a window of this size, drawn as the window draws it.
struct Drawn {
  Drawn(int w, int h) : w(w), h(h), fingers(game, testing::windowOf(w, h)) {
    testing::openPlayfield(game);
    game.script.screen<FrmGam>().tmrTim->start();
  }
  platform::SurfacePtr draw(const char* name) {
    platform::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    platform::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    {
      platform::SdlRenderer drawer(software.get(), fonts, kBuild / "pictures");
      platform::drawWindow(drawer, game.app, w, h);
      SDL_RenderPresent(software.get());
    }
    // Kept for a person to look at when asked for.
    if (const char* folder = std::getenv("SKARROW_TOUCH_SHOTS"))
      platform::savePng(surface.get(),
                        std::filesystem::path(folder) / (std::string(name) + ".png"));
    return surface;
  }
  int w, h;
  platform::SdlFonts fonts{kBuild / "fonts"};
  testing::TestGame game{fonts};
  Fingers fingers;
};

Uint32 at(SDL_Surface* s, ui::Point p) {
  return static_cast<Uint32*>(
      s->pixels)[static_cast<int>(p.y) * s->pitch / 4 + static_cast<int>(p.x)];
}

bool sameRows(SDL_Surface* a, SDL_Surface* b, int from, int to) {
  for (int y = from; y < to; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  return true;
}

bool black(Uint32 p) { return (p & 0xFFFFFF) == 0; }

// The part of the square round a control that is not black.
float lit(SDL_Surface* s, const ui::Circle& c) {
  int n = 0, all = 0;
  for (int y = static_cast<int>(c.centre.y - c.radius); y < c.centre.y + c.radius; ++y)
    for (int x = static_cast<int>(c.centre.x - c.radius); x < c.centre.x + c.radius; ++x, ++all)
      n += !black(at(s, {static_cast<float>(x), static_cast<float>(y)}));
  return static_cast<float>(n) / static_cast<float>(all);
}

// On a phone the controls stand on the black beside or below the picture, which is drawn as
// without them; before a finger, nothing of them is drawn.
TEST(TouchDrawingTest, OnAPhoneTheControlsStandBesideOrBelowThePictureAndOnlyOnceTouched) {
  for (auto [w, h, name] :
       {std::tuple{testing::kPhoneLong, testing::kPhoneShort, "phone-landscape"},
        std::tuple{testing::kPhoneShort, testing::kPhoneLong, "phone-portrait"}}) {
    Drawn d(w, h);
    platform::SurfacePtr before = d.draw("untouched");
    const ui::PlayControlsLayout l = d.game.app.touch().playLayout();
    EXPECT_EQ(lit(before.get(), l.stick), 0) << name;
    d.fingers.down(1, d.fingers.stickToward(2));
    platform::SurfacePtr touched = d.draw(name);
    EXPECT_GT(lit(touched.get(), l.stick), 0.1f) << name;
    for (const ui::Circle& b : l.buttons) EXPECT_GT(lit(touched.get(), b), 0.1f) << name;
    const ui::Rect p = d.fingers.view().picture;
    // The picture's own rows, between the controls: the same with and without them.
    platform::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(p.w), static_cast<int>(p.h), 32, SDL_PIXELFORMAT_ARGB8888));
    platform::SurfacePtr picture2(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(p.w), static_cast<int>(p.h), 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect box{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w),
                 static_cast<int>(p.h)};
    SDL_BlitSurface(before.get(), &box, picture.get(), nullptr);
    SDL_BlitSurface(touched.get(), &box, picture2.get(), nullptr);
    EXPECT_TRUE(sameRows(picture.get(), picture2.get(), 0, picture->h)) << name;
  }
}

// Upright, the picture stands at the top and the controls take the room below it, the stick as
// wide as its half of the bar allows (0.42 of 540 pixels), larger than across (0.17 of 1080).
TEST(TouchDrawingTest, UprightThePictureStandsAtTheTopAndTheControlsGrowIntoTheRoomBelow) {
  const ui::TouchView upright = testing::windowOf(testing::kPhoneShort, testing::kPhoneLong);
  EXPECT_EQ(upright.picture.y, 0);
  const ui::PlayControlsLayout l = ui::playControlsFor(upright);
  EXPECT_NEAR(l.stick.radius, 0.42f * 540, 0.01f);
  const float pictureEnd = upright.picture.y + upright.picture.h;
  EXPECT_GE(l.stick.centre.y - l.stick.radius, pictureEnd);
  for (const ui::Circle& b : l.buttons) EXPECT_GE(b.centre.y - b.radius, pictureEnd);
  const ui::PlayControlsLayout across =
      ui::playControlsFor(testing::windowOf(testing::kPhoneLong, testing::kPhoneShort));
  EXPECT_NEAR(across.stick.radius, 0.17f * 1080, 0.01f);
}

// Where the window is the picture's shape the controls lie over the field, never over the
// status panel below it.
TEST(TouchDrawingTest, WithNoRoomAroundThePictureTheControlsKeepOffTheStatusPanel) {
  Drawn d(1024, 768);
  platform::SurfacePtr before = d.draw("untouched");
  d.fingers.down(1, d.fingers.stickToward(0));
  d.fingers.down(2, d.fingers.button(ui::TouchButton::Shoot));
  platform::SurfacePtr touched = d.draw("tablet");
  EXPECT_FALSE(sameRows(before.get(), touched.get(), 0, 640));
  EXPECT_TRUE(sameRows(before.get(), touched.get(), 640, 768));
}

// The name entry's grid either way round, on each of its pages: every key's label (a page
// key's three letters too, and the space's "[ ]") stands well inside its key, its white letters
// nowhere in the outer tenth of the key's width on either side, where its edge and the gap to
// the next key are.
TEST(TouchDrawingTest, EveryKeyOfTheNameEntrysGridHoldsItsLabel) {
  auto middle = [](const ui::Rect& r) { return ui::Point{r.x + r.w / 2, r.y + r.h / 2}; };
  for (auto [w, h, name] :
       {std::tuple{testing::kPhoneLong, testing::kPhoneShort, "name-entry-landscape"},
        std::tuple{testing::kPhoneShort, testing::kPhoneLong, "name-entry-portrait"}}) {
    Drawn d(w, h);
    d.game.script.screen<FrmGam>().tmrTim->stop();  // the field behind stands still
    d.game.script.game.score = 5000;
    d.game.app.dispatch([&] { openScreen<FrmNam>(d.game.script, [] {}); });
    platform::SurfacePtr without = d.draw("no-grid");  // no finger yet: no grid
    d.fingers.tap({1, 1});
    d.game.advance(ui::TouchControls::kGuardMs);
    const std::size_t pages = d.game.app.touch().grid()->tabs.size();
    ASSERT_GT(pages, 1u) << name;
    for (std::size_t page = 0; page < pages; ++page) {
      d.fingers.tap(middle(d.game.app.touch().grid()->layout.tab(page, pages)));
      const ui::TouchControls::Grid grid = *d.game.app.touch().grid();
      ASSERT_EQ(grid.page, page) << name;
      platform::SurfacePtr with = d.draw((std::string(name) + "-" + std::to_string(page)).c_str());
      // A letter's pixel: white, and not there without the grid.
      auto letter = [&](float x, float y) {
        const Uint32 p = at(with.get(), {x, y});
        const bool white = (p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) > 180 && (p & 0xFF) > 180;
        return white && p != at(without.get(), {x, y});
      };
      auto spills = [&](const ui::Rect& r) {
        for (float y = std::ceil(r.y); y < r.y + r.h; ++y)
          for (float x = std::ceil(r.x); x < r.x + r.w; ++x)
            if ((x < r.x + 0.1f * r.w || x > r.x + 0.9f * r.w) && letter(x, y)) return true;
        return false;
      };
      std::vector<ui::Rect> keys;
      for (std::size_t i = 0; i < pages; ++i) keys.push_back(grid.layout.tab(i, pages));
      for (std::size_t i = 0; i < grid.keys.size(); ++i) keys.push_back(grid.layout.key(i));
      for (std::size_t k = 0; k < keys.size(); ++k)
        EXPECT_FALSE(spills(keys[k]))
            << name << ", page " << page << ": key " << k << " (the page keys first)";
    }
  }
}

}  // namespace
}  // namespace skarrow
