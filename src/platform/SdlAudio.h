#pragma once
#include <array>
#include <string>

#include "platform/SdlHandles.h"
#include "sound/AudioOutput.h"

namespace skarrow::platform {

// The three sound channels on SDL_mixer: music as mixer music repeating without end, effect and
// voice on a mixer channel each. Every play opens its file afresh; a file that is missing or
// cannot be decoded leaves its channel silent. All calls are made on the game's thread.
class SdlAudio : public AudioOutput {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() override;
  void play(Channel channel, const std::string& path) override;
  void setVolume(Channel channel, int volume) override;
  // Silences and frees every sound at once but keeps the device: releasing it makes SDL wait for
  // its audio thread to drain (two buffers and more, about 70 ms), which the game's farewell should
  // not wait for. Opening again reuses the device.
  void close() override;
  // Releases the device; the program does so at its very end, after its window is gone.
  void release();

  bool isOpen() const { return open_; }
  // Whether the channel is sounding now.
  bool playing(Channel channel) const;

 private:
  static int mixerChannel(Channel channel);
  void playMusic(const std::string& path);
  void playChunk(Channel channel, const std::string& path);
  void freeFinishedChunks();
  void applyVolumes();

  bool open_ = false;
  bool deviceOpen_ = false;
  bool audioSubsystem_ = false;
  MusicPtr music_;
  std::array<ChunkPtr, 2> chunks_;  // effect, voice
  std::array<int, 3> volumes_{{MIX_MAX_VOLUME, MIX_MAX_VOLUME, MIX_MAX_VOLUME}};
};

}  // namespace skarrow::platform
