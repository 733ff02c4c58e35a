#include "platform/SdlAudio.h"

#include <algorithm>

#include "platform/sdlfree/AudioBuffer.h"

namespace skarrow::platform {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;

int mixerVolume(int volume) {
  volume = std::clamp(volume, 0, 100);
  return (volume * MIX_MAX_VOLUME + 50) / 100;
}

}  // namespace

SdlAudio::~SdlAudio() { release(); }

int SdlAudio::mixerChannel(Channel channel) { return channel == Channel::Effect ? 0 : 1; }

bool SdlAudio::open() {
  if (open_) return true;
  if (deviceOpen_) {
    applyVolumes();
    open_ = true;
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioSubsystem_ = true;
  }
  // Every sound of the game is an MP3 file: without that decoder there is no usable sound.
  bool mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
  if (!mp3 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kStereo, audioBufferFrames()) != 0) {
    if (mp3) Mix_Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
    return false;
  }
  Mix_AllocateChannels(2);
  applyVolumes();
  deviceOpen_ = open_ = true;
  return true;
}

void SdlAudio::applyVolumes() {
  Mix_VolumeMusic(volumes_[static_cast<int>(Channel::Music)]);
  Mix_Volume(mixerChannel(Channel::Effect), volumes_[static_cast<int>(Channel::Effect)]);
  Mix_Volume(mixerChannel(Channel::Voice), volumes_[static_cast<int>(Channel::Voice)]);
}

void SdlAudio::play(Channel channel, const std::string& path) {
  if (!open_) return;
  freeFinishedChunks();
  if (channel == Channel::Music)
    playMusic(path);
  else
    playChunk(channel, path);
}

void SdlAudio::playMusic(const std::string& path) {
  Mix_HaltMusic();
  music_.reset();
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (music_) Mix_PlayMusic(music_.get(), -1);
}

void SdlAudio::playChunk(Channel channel, const std::string& path) {
  int mixer = mixerChannel(channel);
  ChunkPtr& slot = chunks_[static_cast<size_t>(mixer)];
  // Stop the channel before its old sound is freed: the mixer may still be reading it.
  Mix_HaltChannel(mixer);
  slot.reset();
  slot.reset(Mix_LoadWAV(path.c_str()));
  if (slot) Mix_PlayChannel(mixer, slot.get(), 0);
}

// A finished sound is freed on the game's thread at the next call, never from the mixer's.
void SdlAudio::freeFinishedChunks() {
  for (int mixer = 0; mixer < 2; ++mixer)
    if (chunks_[static_cast<size_t>(mixer)] && !Mix_Playing(mixer))
      chunks_[static_cast<size_t>(mixer)].reset();
}

void SdlAudio::setVolume(Channel channel, int volume) {
  int v = mixerVolume(volume);
  volumes_[static_cast<size_t>(channel)] = v;
  if (!open_) return;
  if (channel == Channel::Music)
    Mix_VolumeMusic(v);
  else
    Mix_Volume(mixerChannel(channel), v);
}

bool SdlAudio::playing(Channel channel) const {
  if (!open_) return false;
  if (channel == Channel::Music) return Mix_PlayingMusic() != 0;
  return Mix_Playing(mixerChannel(channel)) != 0;
}

void SdlAudio::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (ChunkPtr& chunk : chunks_) chunk.reset();
  music_.reset();
  open_ = false;
}

void SdlAudio::release() {
  close();
  if (!deviceOpen_) return;
  Mix_CloseAudio();
  Mix_Quit();
  if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioSubsystem_ = false;
  deviceOpen_ = false;
}

}  // namespace skarrow::platform
