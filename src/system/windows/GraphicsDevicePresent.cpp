#include "system/System.h"

namespace skarrow {

// Windows always has Direct3D: the graphics card's driver, or the system's own basic display
// driver, which rasterises on the processor where no card's driver is installed.
bool graphicsDevicePresent() { return true; }

}  // namespace skarrow
