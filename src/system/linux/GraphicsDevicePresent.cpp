#include <filesystem>
#include <system_error>

#include "system/System.h"

namespace skarrow {

// A machine without a graphics device node (a virtual display, a container) has no GPU to offer.
bool graphicsDevicePresent() {
  std::error_code ignored;
  for (const char* node : {"/dev/dri", "/dev/nvidia0"})
    if (std::filesystem::exists(node, ignored)) return true;
  return false;
}

}  // namespace skarrow
