// Linux's and Windows': a program with a window of its own.
#include "platform/sdlfree/GraphicsDevice.h"

namespace skarrow::platform {

// Whether a graphics device is there to draw with is the system's own question
// (system/System.h: graphicsDevicePresent).

bool acceleratedFromTheStart() { return false; }

bool drawsAtDevicePixels() { return false; }

}  // namespace skarrow::platform
