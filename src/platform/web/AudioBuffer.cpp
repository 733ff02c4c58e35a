#include "platform/sdlfree/AudioBuffer.h"

namespace skarrow::platform {

int audioBufferFrames() { return 4096; }

}  // namespace skarrow::platform
