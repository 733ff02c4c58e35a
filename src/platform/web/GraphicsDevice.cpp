#include "platform/sdlfree/GraphicsDevice.h"

namespace skarrow::platform {

// WebGL from the first frame (a canvas keeps the kind of context it was first given), at the
// device's pixels, so the page shows it sharp.
bool acceleratedFromTheStart() { return true; }

bool drawsAtDevicePixels() { return true; }

}  // namespace skarrow::platform
