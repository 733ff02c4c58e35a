// On Windows every report of a HID game controller reaches the game's thread as raw input: the
// PadWaker hears it there. Pads that send none (XInput's own, where SDL reads no raw input on the
// game's thread; virtual pads), and pads not heard yet, are read on the PadWaker's clock, every
// kReadUnwatchedMs.
#include <SDL.h>

#include "platform/SystemPlatform.h"
#include "platform/windows/PadWaker.h"

namespace skarrow::platform {
namespace {

class RawInputWaking : public PadWaking {
 public:
  std::uint32_t eventType() const override { return waker_.eventType(); }
  // Raw input wakes the loop for some pads, the clock for the others.
  bool watchable(const char*) const override { return waker_.eventType() != 0; }
  // Without the clock a pad might go unread while the loop sleeps: then every pad is read as one
  // nothing watches, the loop waking every kReadUnwatchedMs.
  bool watch(const std::vector<const char*>& devicePaths) override {
    int rawInput = 0;
    for (const char* path : devicePaths)
      if (sendsRawInput(path)) ++rawInput;
    return waker_.readPads(rawInput, static_cast<int>(devicePaths.size()) - rawInput);
  }

 private:
  // A pad SDL reads through raw input or HID has a HID device's path ("\\?\HID#VID_045E&..."):
  // its reports come as raw input. XInput's own pads ("XInput#0") send none.
  bool sendsRawInput(const char* devicePath) const {
    return waker_.hearsRawInput() && devicePath &&
           SDL_strncasecmp(devicePath, "\\\\?\\HID#", 8) == 0;
  }

  PadWaker waker_;
};

}  // namespace

std::unique_ptr<PadWaking> startPadWaking() { return std::make_unique<RawInputWaking>(); }

}  // namespace skarrow::platform
