#include "support/RecordingAudio.h"

#include <filesystem>

namespace skarrow::testing {

const char* RecordingAudio::channelName(Channel channel) {
  switch (channel) {
    case Channel::Music:
      return "Music";
    case Channel::Effect:
      return "Effect";
    case Channel::Voice:
      return "Voice";
  }
  return "?";
}

bool RecordingAudio::open() {
  log.push_back(available ? "open" : "open failed");
  return available;
}

void RecordingAudio::play(Channel channel, const std::string& path) {
  // The stem drops folder and extension, so a path ending in Effect/Click.wav is logged as "play
  // Effect Click".
  log.push_back(std::string("play ") + channelName(channel) + " " +
                std::filesystem::path(path).stem().string());
  // Calling an empty std::function throws, hence the test. The entry is already in the log when
  // the callback runs.
  if (onPlay) onPlay(log.back());
}

void RecordingAudio::setVolume(Channel channel, int volume) {
  log.push_back(std::string("volume ") + channelName(channel) + " " + std::to_string(volume));
}

std::vector<std::string> RecordingAudio::played(Channel channel) const {
  const std::string prefix = std::string("play ") + channelName(channel) + " ";
  std::vector<std::string> names;
  for (const std::string& entry : log)
    if (entry.rfind(prefix, 0) == 0) names.push_back(entry.substr(prefix.size()));
  return names;
}

}  // namespace skarrow::testing
