#include "platform/SdlAudio.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "RenderFixture.h"
#include "system/Utf8Path.h"

namespace skarrow::platform::testing {
namespace {

// A mono 16-bit WAV file of silence.
void writeWav(const std::filesystem::path& file, int milliseconds) {
  // Two bytes a sample: 20 ms gives 22050 * 20 / 1000 = 441 samples, or 882 bytes. The product is
  // 32-bit unsigned, so the length must stay below about 194 seconds.
  const uint32_t rate = 22050, samples = rate * milliseconds / 1000, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers plus the samples. Numbers
  // go out in the machine's byte order, and WAV needs little-endian.
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(rate), u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when audio
    // starts, so it must be set before open().
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    writeWav(folder.path() / "Long.wav", 5000);
    writeWav(folder.path() / "Short.wav", 20);
    ASSERT_TRUE(audio.open()) << SDL_GetError();
  }
  std::string file(const char* name) { return (folder.path() / name).string(); }

  TempFolder folder;
  SdlAudio audio;
};

// The game's own tunes decode with the SDL_mixer this build ships (on Windows the one built with
// its own MP3 decoder), not only a WAV made for a test.
TEST_F(SdlAudioTest, AShippedTuneDecodesAndPlaysOnTheMusicChannel) {
  const std::string menu =
      utf8Of(std::filesystem::path(SKARROW_SOURCE_DIR) / "assets/sound/Music/Menu.mp3");
  Mix_Music* tune = Mix_LoadMUS(menu.c_str());
  ASSERT_NE(tune, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(tune), MUS_MP3);
  EXPECT_GT(Mix_MusicDuration(tune), 10.0) << "the whole tune is read, not a first frame";
  Mix_FreeMusic(tune);
  audio.play(Channel::Music, menu);
  EXPECT_TRUE(audio.playing(Channel::Music));
}

TEST_F(SdlAudioTest, AMissingFileSilencesItsChannelOnlyAndMusicRepeats) {
  audio.play(Channel::Effect, file("Long.wav"));
  audio.play(Channel::Voice, file("Long.wav"));
  audio.play(Channel::Music, file("Short.wav"));
  EXPECT_TRUE(audio.playing(Channel::Effect));
  EXPECT_TRUE(audio.playing(Channel::Voice));

  audio.play(Channel::Effect, file("Missing.mp3"));
  EXPECT_FALSE(audio.playing(Channel::Effect));
  EXPECT_TRUE(audio.playing(Channel::Voice));

  SDL_Delay(200);  // ten times the tune's length: only repetition keeps it sounding
  EXPECT_TRUE(audio.playing(Channel::Music));
  audio.play(Channel::Music, file(".mp3"));  // the empty name stops the music
  EXPECT_FALSE(audio.playing(Channel::Music));
  audio.play(Channel::Voice, file("Unreadable.wav"));
  EXPECT_FALSE(audio.playing(Channel::Voice));
}

TEST_F(SdlAudioTest, VolumesMapOntoTheMixerScaleAndSurviveReopening) {
  audio.setVolume(Channel::Music, 50);
  // Passing -1 reads the volume without changing it; 50 of 100 becomes 64 of the mixer's 128.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.setVolume(Channel::Music, 100);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.setVolume(Channel::Music, 250);  // out of range: the nearest valid volume
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.setVolume(Channel::Music, 0);
  audio.close();
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(SdlAudioTest, CloseStopsEverythingAndIsSafeTwiceAndPlaysNothingAfter) {
  audio.play(Channel::Effect, file("Long.wav"));
  audio.close();
  audio.close();
  EXPECT_FALSE(audio.isOpen());
  audio.play(Channel::Effect, file("Long.wav"));
  EXPECT_FALSE(audio.playing(Channel::Effect));
}

// The farewell's close must not wait for the device to drain: the device stays until the program
// releases it at its very end.
TEST_F(SdlAudioTest, CloseKeepsTheDeviceForReopeningAndReleaseFreesIt) {
  audio.play(Channel::Voice, file("Long.wav"));
  audio.close();
  EXPECT_FALSE(audio.playing(Channel::Voice));
  // SDL_WasInit returns the bits of the subsystems still running: close() must leave the audio bit
  // set, and release() below must clear it.
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  ASSERT_TRUE(audio.open());
  audio.play(Channel::Voice, file("Long.wav"));
  EXPECT_TRUE(audio.playing(Channel::Voice));
  audio.release();
  EXPECT_FALSE(audio.isOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  audio.release();  // twice is harmless
}

}  // namespace
}  // namespace skarrow::platform::testing
