#pragma once
#include <filesystem>

#include "platform/SdlHandles.h"

namespace skarrow::platform {

// The pointer shown over clickable items: a 32 x 32 pointing hand with its hot spot at the
// fingertip (12, 1), `scale` times as large where the system's own pointers grow with the
// display's scale (pointerScale). Taken from `HandPointer.png` in the pictures folder, or drawn
// here when that file is missing. Null when the system cannot make colour pointers.
CursorPtr makeHandCursor(const std::filesystem::path& picturesFolder, float scale = 1);
// The hand's picture at `scale` (whole pixels, at least the picture's own size) and its hot spot.
SurfacePtr handPicture(const std::filesystem::path& picturesFolder, float scale);
SDL_Point handHotSpot(float scale);

// The drawn hand: white with a black outline on a transparent ground.
SurfacePtr drawHandPicture();

}  // namespace skarrow::platform
