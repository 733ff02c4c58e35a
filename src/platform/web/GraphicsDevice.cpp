#include "platform/GraphicsDevice.h"

#include <emscripten.h>

namespace skarrow::platform {

// The browser draws WebGL on the machine's GPU (or its own software rasteriser where there is
// none), and SDL's software renderer would have every frame copied into the canvas pixel by
// pixel: WebGL is always the better choice.
bool graphicsDevicePresent() { return true; }

bool acceleratedFromTheStart() { return true; }

bool drawsAtDevicePixels() { return true; }

SDL_Rect displayNow(SDL_Rect sdlBounds) {
  const int w = EM_ASM_INT({ return screen.width | 0; });
  const int h = EM_ASM_INT({ return screen.height | 0; });
  if (w <= 0 || h <= 0) return sdlBounds;
  return {sdlBounds.x, sdlBounds.y, w, h};
}

}  // namespace skarrow::platform
