#include "sound/SoundChannels.h"

#include "system/Utf8Path.h"

namespace skarrow {

std::filesystem::path soundFile(const std::filesystem::path& soundFolder, Channel channel,
                                std::string_view name) {
  // Indexed by the numeric value of Channel, so the order must match the enum. "Game10" on the
  // music channel becomes Music/Game10.mp3 under the sound folder.
  static constexpr const char* kFolders[] = {"Music", "Effect", "Voice"};
  std::string file(name);
  file += ".mp3";
  return soundFolder / kFolders[static_cast<int>(channel)] / file;
}

SoundChannels::SoundChannels(AudioOutput& output, std::filesystem::path soundFolder,
                             const Settings& settings)
    : output_(output), folder_(std::move(soundFolder)), settings_(settings) {}

int SoundChannels::volumeSetting(Channel channel) const {
  switch (channel) {
    case Channel::Music:
      return settings_.volumeMusic;
    case Channel::Effect:
      return settings_.volumeEffects;
    case Channel::Voice:
      return settings_.volumeVoice;
  }
  return 0;
}

bool SoundChannels::openOutput() {
  // An output that is already open keeps its volumes; going on from here would overwrite a level
  // set through setVolume with the one from the settings.
  if (open_) return true;
  if (!output_.open()) return false;
  open_ = true;
  for (Channel c : {Channel::Music, Channel::Effect, Channel::Voice})
    output_.setVolume(c, volumeSetting(c));
  return true;
}

// The reporting counterpart of openOutput. A failure leaves open_ false, so while the settings
// still allow sound, the next request tries to open again and calls onOutputMissing again.
bool SoundChannels::ensureOpen() {
  if (openOutput()) return true;
  if (onOutputMissing) onOutputMissing();
  return false;
}

void SoundChannels::play(Channel channel, std::string_view name) {
  // Tested before opening, so a muted channel neither opens the output nor reports a missing one.
  // It also returns without touching what the channel is already playing.
  if (!settings_.soundAvailable || volumeSetting(channel) == 0) return;
  if (!ensureOpen()) return;
  output_.play(channel, utf8Of(soundFile(folder_, channel, name)));
}

void SoundChannels::setVolume(Channel channel, int volume) {
  if (!settings_.soundAvailable || !ensureOpen()) return;
  // Opening comes first because openOutput sends the settings' volumes, which would otherwise
  // replace this one. The value goes to the output only and isn't written to the settings, so
  // after a close and reopening the settings' volume applies again.
  output_.setVolume(channel, volume < 0 ? 0 : volume > 100 ? 100 : volume);
}

void SoundChannels::close() {
  if (open_) output_.close();
  open_ = false;
}

}  // namespace skarrow
