/*
 * Makes the hand-shaped mouse cursor from a PNG or, when that does not load, from a picture
 * computed pixel by pixel out of a few overlapping rectangles.
 */
#include "platform/HandCursor.h"

#include "platform/PictureCache.h"

namespace skarrow::platform {
namespace {

constexpr int kSize = 32;
constexpr int kHotX = 12, kHotY = 1;

// The hand's silhouette: the raised index finger (its tip at the hot spot), three folded fingers,
// the palm and the thumb.
bool inHand(int x, int y) {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
  // The tip is rounded by dropping two corners: row 1 spans x 11 to 13, centred on the hot spot.
  bool finger = x >= 10 && x <= 14 && y >= 1 && y <= 16 && !(y == 1 && (x == 10 || x == 14));
  bool folded = (x >= 15 && x <= 18 && y >= 8 && y <= 17) ||
                (x >= 19 && x <= 22 && y >= 9 && y <= 17) ||
                (x >= 23 && x <= 26 && y >= 11 && y <= 18);
  bool palm = x >= 8 && x <= 26 && y >= 15 && y <= 28 && !(x < 10 && y > 25);
  // Integer division slants the left side: the thumb starts at x 6 in row 15 and at x 4 from row
  // 19 down.
  bool thumb = x >= 4 && x <= 9 && y >= 15 && y <= 21 && x - 4 >= (21 - y) / 3;
  return finger || folded || palm || thumb;
}

// Dark lines between the folded fingers.
bool crease(int x, int y) {
  return (x == 15 && y >= 8 && y <= 16) || (x == 19 && y >= 9 && y <= 16) ||
         (x == 23 && y >= 11 && y <= 17);
}

}  // namespace

SurfacePtr drawHandPicture() {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  const Uint32 clear = SDL_MapRGBA(s->format, 0, 0, 0, 0);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  for (int y = 0; y < kSize; ++y) {
    // The pitch counts bytes and may include padding, so the row is found before the cast to
    // pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      if (!inHand(x, y)) {
        row[x] = clear;
        continue;
      }
      // A pixel with one of its four neighbours outside becomes outline, so the border lies within
      // the silhouette.
      bool edge = !inHand(x - 1, y) || !inHand(x + 1, y) || !inHand(x, y - 1) || !inHand(x, y + 1);
      row[x] = (edge || crease(x, y)) ? black : white;
    }
  }
  return s;
}

CursorPtr makeHandCursor(const std::filesystem::path& picturesFolder) {
  SurfacePtr picture = loadPng(picturesFolder / "HandPointer.png");
  if (!picture) picture = drawHandPicture();
  if (!picture) return nullptr;
  // The hot spot is the same for both pictures, so a PNG must also have its fingertip at (12, 1).
  return CursorPtr(SDL_CreateColorCursor(picture.get(), kHotX, kHotY));
}

}  // namespace skarrow::platform
