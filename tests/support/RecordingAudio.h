#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sound/AudioOutput.h"

namespace skarrow::testing {

// Sound output that plays nothing and writes down what it was asked, in order:
// "open", "play Effect Click", "volume Music 50", "close".
class RecordingAudio : public AudioOutput {
 public:
  bool available = true;  // false: behaves like a machine without sound output
  std::vector<std::string> log;
  // Called with each "play ..." entry as it is written: to look at the game at that moment.
  std::function<void(const std::string&)> onPlay;

  bool open() override;
  void play(Channel channel, const std::string& path) override;
  void setVolume(Channel channel, int volume) override;
  void close() override { log.push_back("close"); }

  // The names played on one channel, in order.
  std::vector<std::string> played(Channel channel) const;
  static const char* channelName(Channel channel);
};

}  // namespace skarrow::testing
