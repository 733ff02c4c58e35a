#include "platform/AudioBuffer.h"

namespace skarrow::platform {

int audioBufferFrames() { return 1024; }

}  // namespace skarrow::platform
