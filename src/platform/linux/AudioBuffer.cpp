// Linux's and Windows': SDL's own buffer size for a program with a window of its own.
#include "platform/sdlfree/AudioBuffer.h"

namespace skarrow::platform {

int audioBufferFrames() { return 1024; }

}  // namespace skarrow::platform
