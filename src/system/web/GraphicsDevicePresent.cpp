#include "system/System.h"

namespace skarrow {

// The browser draws WebGL on the machine's GPU (or its own software rasteriser where there is
// none), and SDL's software renderer would have every frame copied into the canvas pixel by
// pixel: WebGL is always the better choice.
bool graphicsDevicePresent() { return true; }

}  // namespace skarrow
