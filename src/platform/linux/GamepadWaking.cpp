// On Linux each pad is a device file that a thread can wait on: the PadWaker.
#include <unistd.h>

#include <string>

#include "platform/SystemPlatform.h"
#include "platform/linux/PadWaker.h"

namespace skarrow::platform {
namespace {

class DeviceFileWaking : public PadWaking {
 public:
  std::uint32_t eventType() const override { return waker_.eventType(); }
  bool watchable(const char* devicePath) const override {
    return waker_.eventType() && devicePath && access(devicePath, R_OK) == 0;
  }
  bool watch(const std::vector<const char*>& devicePaths) override {
    std::vector<std::string> paths;
    for (const char* path : devicePaths)
      if (path) paths.emplace_back(path);
    waker_.watch(std::move(paths));
    return true;
  }

 private:
  PadWaker waker_;
};

}  // namespace

std::unique_ptr<PadWaking> startPadWaking() { return std::make_unique<DeviceFileWaking>(); }

}  // namespace skarrow::platform
