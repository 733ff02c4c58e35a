#pragma once

namespace skarrow::platform {

// The sound device's buffer, in sample frames. A program with a window of its own mixes on a
// thread of its own and keeps it short (about 23 ms), so a command's click follows the key at
// once; the browser mixes on the page's one thread, between frames, so its buffer must outlast
// a slow frame (about 93 ms) or the sound stutters.
int audioBufferFrames();

}  // namespace skarrow::platform
