#include "platform/PadWaker.h"

namespace skarrow::platform {

// The browser has no threads for a watcher and no device files to watch: the loop runs at every
// display frame anyway and reads the pads then. eventType() stays 0, so no event is ever posted.
PadWaker::PadWaker() = default;

PadWaker::~PadWaker() = default;

void PadWaker::watch(std::vector<std::string>) {}

void PadWaker::wake() const {}

void PadWaker::run() {}

}  // namespace skarrow::platform
