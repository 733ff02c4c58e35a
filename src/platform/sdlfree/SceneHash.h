#pragma once
#include <cstdint>

#include "ui/App.h"

namespace skarrow::platform {

// A fingerprint of everything the visible screens would draw. The loop redraws only when it
// changes, so events that change nothing on screen (a pointer moving over the background, a timer
// of a hidden screen) cost no frame.
uint64_t sceneHash(const ui::App& app);

}  // namespace skarrow::platform
