#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/HandCursor.h"

namespace skarrow::platform {
namespace {

Uint8 alphaAt(SDL_Surface* s, int x, int y) {
  Uint32 pixel = 0;
  SDL_LockSurface(s);
  std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  SDL_UnlockSurface(s);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}

// Where the system draws its pointers larger (a display at 150 % or 200 %), the hand grows with
// them, its fingertip still on the hot spot; below an eighth larger it keeps its own pixels.
TEST(HandPictureTest, GrowsWithThePointerScaleAndKeepsItsFingertipOnTheHotSpot) {
  struct Case {
    float scale;
    int size;
    SDL_Point hot;
  };
  const Case cases[] = {
      {1, 32, {12, 1}}, {1.1f, 32, {12, 1}}, {1.5f, 48, {18, 2}}, {2, 64, {24, 2}}};
  for (const Case& c : cases) {
    SurfacePtr picture = handPicture("no such folder", c.scale);  // the drawn hand
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, c.size) << c.scale;
    EXPECT_EQ(picture->h, c.size) << c.scale;
    const SDL_Point hot = handHotSpot(picture->w > 32 ? c.scale : 1);
    EXPECT_EQ(hot.x, c.hot.x) << c.scale;
    EXPECT_EQ(hot.y, c.hot.y) << c.scale;
    EXPECT_EQ(alphaAt(picture.get(), hot.x, hot.y + 1), 255) << "the fingertip, at " << c.scale;
    EXPECT_EQ(alphaAt(picture.get(), 0, 0), 0) << "clear around the hand, at " << c.scale;
  }
}

}  // namespace
}  // namespace skarrow::platform
