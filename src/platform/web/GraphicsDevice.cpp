#include "platform/GraphicsDevice.h"

#include <emscripten.h>

namespace skarrow::platform {

// WebGL from the first frame (a canvas keeps the kind of context it was first given), at the
// device's pixels, so the page shows it sharp.
bool acceleratedFromTheStart() { return true; }

bool drawsAtDevicePixels() { return true; }

SDL_Rect displayNow(SDL_Rect sdlBounds) {
  const int w = EM_ASM_INT({ return screen.width | 0; });
  const int h = EM_ASM_INT({ return screen.height | 0; });
  if (w <= 0 || h <= 0) return sdlBounds;
  return {sdlBounds.x, sdlBounds.y, w, h};
}

}  // namespace skarrow::platform
