#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "records/Settings.h"
#include "sound/AudioOutput.h"

namespace skarrow {

// The three channels as the game uses them: a sound is named, the name becomes a file in the
// channel's folder, and the player's settings decide whether it plays. The game opens the output
// at start-up; otherwise the first sound that plays (or the first volume set) opens it, and when
// that fails the game calls `onOutputMissing`.
class SoundChannels {
 public:
  SoundChannels(AudioOutput& output, std::filesystem::path soundFolder, const Settings& settings);

  // Does nothing while sound is unavailable or the channel's volume setting is 0; otherwise starts
  // the named file, replacing what the channel played. The empty music name stops the music.
  void play(Channel channel, std::string_view name);
  // Sets a channel's volume now (0..100), as the settings screen and the credits' fade do.
  void setVolume(Channel channel, int volume);
  // Stops all sound and releases the output; the next sound opens it again.
  void close();
  // Opens the output now, whatever the settings say, with the settings' volumes; false when there
  // is no usable output. Says nothing itself: the caller decides what that means.
  bool openOutput();

  bool isOpen() const { return open_; }
  std::function<void()> onOutputMissing;

 private:
  bool ensureOpen();
  int volumeSetting(Channel channel) const;

  AudioOutput& output_;
  std::filesystem::path folder_;
  const Settings& settings_;
  bool open_ = false;
};

// The file a sound name stands for: <sound folder>/<Music|Effect|Voice>/<name>.mp3
std::filesystem::path soundFile(const std::filesystem::path& soundFolder, Channel channel,
                                std::string_view name);

}  // namespace skarrow
