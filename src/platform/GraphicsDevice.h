#pragma once

namespace skarrow::platform {

// Whether an accelerated renderer is worth trying: where there is no graphics device, GL would
// only be emulated in software, slower and larger than SDL's own software renderer.
bool graphicsDevicePresent();

}  // namespace skarrow::platform
