// Linux's and Windows': a program with a window of its own.
#include "platform/GraphicsDevice.h"

namespace skarrow::platform {

// Whether a graphics device is there to draw with is the system's own question
// (system/System.h: graphicsDevicePresent).

bool acceleratedFromTheStart() { return false; }

bool drawsAtDevicePixels() { return false; }

SDL_Rect displayNow(SDL_Rect sdlBounds) { return sdlBounds; }

}  // namespace skarrow::platform
