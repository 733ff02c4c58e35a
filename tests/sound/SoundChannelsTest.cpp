#include "sound/SoundChannels.h"

#include <gtest/gtest.h>

#include "support/RecordingAudio.h"

namespace skarrow {
namespace {

using Log = std::vector<std::string>;

struct Channels {
  Settings settings;
  testing::RecordingAudio audio;
  int missing = 0;
  SoundChannels sound{audio, "/game/Data/Sound", settings};
  Channels() {
    sound.onOutputMissing = [this] { ++missing; };
  }
};

TEST(SoundChannelsTest, TheFirstSoundOpensTheOutputWithTheSettingsVolumes) {
  Channels c;
  c.settings.volumeMusic = 40;
  c.sound.play(Channel::Effect, "Click");
  c.sound.play(Channel::Voice, "3");
  c.sound.play(Channel::Music, "");  // stops the music: a file that does not exist
  // One open serves all three sounds, and every channel's volume is set before the first of them
  // plays. The last entry reads .mp3 because a file name that only starts with a dot has no
  // extension to strip.
  EXPECT_EQ(c.audio.log, (Log{"open", "volume Music 40", "volume Effect 25", "volume Voice 75",
                              "play Effect Click", "play Voice 3", "play Music .mp3"}));
  EXPECT_EQ(soundFile("/game/Data/Sound", Channel::Music, "Game03"),
            "/game/Data/Sound/Music/Game03.mp3");
}

TEST(SoundChannelsTest, SoundOffOrAChannelAtZeroLeavesTheOutputUntouched) {
  struct Case {
    bool available;
    int musicVolume;
    Log expected;
  } cases[] = {
      {false, 50, {}},
      {true,
       0,
       {"open", "volume Music 0", "volume Effect 25", "volume Voice 75", "play Effect Zap"}},
  };
  for (const Case& k : cases) {
    Channels c;
    c.settings.soundAvailable = k.available;
    c.settings.volumeMusic = static_cast<int16_t>(k.musicVolume);
    c.sound.play(Channel::Music, "Menu");
    c.sound.play(Channel::Effect, "Zap");
    EXPECT_EQ(c.audio.log, k.expected) << k.available << " " << k.musicVolume;
  }
}

TEST(SoundChannelsTest, AMissingOutputIsReportedAndTriedAgainOnlyBySoundsThatWouldPlay) {
  Channels c;
  c.audio.available = false;
  c.sound.play(Channel::Voice, "ZarnikPresents");
  EXPECT_EQ(c.missing, 1);
  EXPECT_FALSE(c.sound.isOpen());
  c.settings.soundAvailable = false;  // as the game does when told
  c.sound.play(Channel::Effect, "Click");
  EXPECT_EQ(c.missing, 1);
  EXPECT_EQ(c.audio.log, Log{"open failed"});
}

TEST(SoundChannelsTest, VolumesAreKeptWithinTheScaleAndCloseIsSafeTwice) {
  Channels c;
  c.sound.setVolume(Channel::Music, 150);
  c.sound.setVolume(Channel::Effect, -5);
  c.sound.close();
  c.sound.close();
  // The first setVolume opens the output with the settings' volumes before its own, limited value
  // follows. RecordingAudio logs each close it receives, so a single entry shows that the second
  // one stopped in SoundChannels.
  EXPECT_EQ(c.audio.log, (Log{"open", "volume Music 50", "volume Effect 25", "volume Voice 75",
                              "volume Music 100", "volume Effect 0", "close"}));
}

}  // namespace
}  // namespace skarrow
