// The browser has neither threads nor device files: nothing could wait on a pad's input. No pad
// counts as watched; the loop reads the pads at every frame. Only virtual pads, moved from
// another thread, wake the loop at once.
#include <SDL.h>

#include "platform/SystemPlatform.h"

namespace skarrow::platform {
namespace {

class NoWaking : public PadWaking {
 public:
  NoWaking() {
    const Uint32 type = SDL_RegisterEvents(1);
    event_ = type == static_cast<Uint32>(-1) ? 0 : type;
  }
  std::uint32_t eventType() const override { return event_; }
  bool watchable(const char*) const override { return false; }
  // Nothing waits on the pads' devices here: see above.
  bool watch(const std::vector<const char*>&) override { return true; }

 private:
  std::uint32_t event_ = 0;
};

}  // namespace

std::unique_ptr<PadWaking> startPadWaking() { return std::make_unique<NoWaking>(); }

}  // namespace skarrow::platform
