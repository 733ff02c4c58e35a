#pragma once
#include <string>

namespace skarrow {

enum class Channel { Music = 0, Effect = 1, Voice = 2 };

// The three sound channels' output. One file at a time per channel: playing a file replaces what
// the channel was playing; a file that is missing or cannot be decoded leaves the channel silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Opens the sound output; false when there is no usable output (sound is then off for good).
  virtual bool open() = 0;
  // Stops the channel's current sound and starts `path`; the music channel repeats it endlessly.
  virtual void play(Channel channel, const std::string& path) = 0;
  // 0..100, applied to what is playing now and to what plays later.
  virtual void setVolume(Channel channel, int volume) = 0;
  // Stops everything at once; nothing plays until the output is opened again. (The device itself
  // may be released later, when the program ends, so that closing never keeps the game waiting.)
  virtual void close() = 0;
};

}  // namespace skarrow
