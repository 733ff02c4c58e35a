#include "records/ReplayFile.h"

#include <gtest/gtest.h>

namespace skarrow {
namespace {

using ui::InputEvent;
using ui::InputKind;
using ui::InputSource;

Replay sample() {
  Replay r;
  r.release = "3.0.1";
  r.start = ReplayStart::SavedGame;
  r.atStart = {3, 4, 12345, 600, 17, 53.0f, 30, 27, 170, 2000, 2};
  r.randomState = 0xF123456789ABCDEFULL;  // the top bit set: stored as a negative number
  r.playState = std::string("\x00\x01\xff\x7f", 4);
  r.settings = "3,0,1,2,0,#TRUE#,50,25,75\r\n";
  r.bestPlayers = "\"Zo\xeb\",100\r\n";  // Windows-1252 bytes, kept as they are
  r.controls.keys = {38, 40, 37, 39, 32, 13, 80, 32};
  r.controls.buttons[4] = ui::PadButton::South;
  r.controls.swapAB = true;
  r.inputs = {
      {0, InputKind::KeyDown, InputSource::Keyboard, false, 38, 0, 0, ""},
      {30, InputKind::KeyDown, InputSource::Keyboard, true, 38, 0, 0, ""},
      {30, InputKind::KeyUp, InputSource::Touch, false, 38, 0, 0, ""},
      {40, InputKind::PadPress, InputSource::Pad, false, 4, 0, 0, ""},
      {41, InputKind::PadRelease, InputSource::Pad, false, 4, 0, 0, ""},
      {1000, InputKind::MouseMove, InputSource::Mouse, false, 0, 512.25f, -3.5f, ""},
      {1000, InputKind::MouseDown, InputSource::Touch, false, 0, 0.1f, 767.999f, ""},
      {1020, InputKind::MouseUp, InputSource::Mouse, false, 0, 0.1f, 767.999f, ""},
      {5000, InputKind::Typed, InputSource::Keyboard, false, 0, 0, 0, "\xc3\xa9"},
      {90000, InputKind::CatchUp, InputSource::Keyboard, false, 1000, 0, 0, ""},
      {90000, InputKind::FocusLost, InputSource::Keyboard, false, 0, 0, 0, ""},
      {90001, InputKind::PadForget, InputSource::Pad, false, 0, 0, 0, ""},
  };
  r.end = ReplayEnd::Saved;
  r.endTime = 90040;
  r.atEnd = {3, 5, 23456, 900, 30, 12.75f, 31, 27, 170, 2000, 1};
  return r;
}

TEST(ReplayFileTest, AReplayReadsBackExactly) {
  const Replay r = sample();
  const std::string text = formatReplay(r);
  const ReplayRead read = parseReplay(text);
  ASSERT_EQ(read.state, ReplayFileState::Ok) << read.detail;
  EXPECT_EQ(read.replay, r);
  // The records' own line format: version first, CR LF line ends, the check value last.
  EXPECT_EQ(text.rfind("1,\"SKARROW replay\",\"3.0.1\"\r\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Whatever a single byte is changed to, and wherever a file is cut, the replay is refused: the
// check value covers every byte above it, and the lines' count and layout the rest. Only the last
// line's end may go missing, as in every record of the game.
TEST(ReplayFileTest, EveryChangedByteAndEveryCutIsRefused) {
  const std::string text = formatReplay(sample());
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const char to : {'0', '7', 'A', ',', '"', '\n'}) {
      if (text[i] == to) continue;
      std::string changed = text;
      changed[i] = to;
      ASSERT_NE(parseReplay(changed).state, ReplayFileState::Ok) << "byte " << i << " as " << to;
    }
    const std::string cut = text.substr(0, i);
    if (i + 2 == text.size())
      ASSERT_EQ(parseReplay(cut).replay, sample()) << "cut at " << i;
    else
      ASSERT_NE(parseReplay(cut).state, ReplayFileState::Ok) << "cut at " << i;
  }
}

TEST(ReplayFileTest, RefusalsSayWhatTheFileIs) {
  const std::string good = formatReplay(sample());
  std::string otherVersion = good;
  otherVersion[0] = '2';
  struct Case {
    const char* what;
    std::string bytes;
    ReplayFileState state;
  };
  const Case cases[] = {
      {"empty", "", ReplayFileState::Foreign},
      {"a best-players file", "\"Ann\",100,7\r\n", ReplayFileState::Foreign},
      {"a picture", std::string("\x89PNG\r\n\x1a\n", 8), ReplayFileState::Foreign},
      {"another marker", "1,\"OTHER replay\",\"3.0.1\"\r\n", ReplayFileState::Foreign},
      {"another version", otherVersion, ReplayFileState::OtherVersion},
      {"only the first line", good.substr(0, good.find("\r\n") + 2), ReplayFileState::Damaged},
      {"a line more", good + "1\r\n", ReplayFileState::Damaged},
  };
  for (const Case& c : cases) {
    const ReplayRead read = parseReplay(c.bytes);
    EXPECT_EQ(read.state, c.state) << c.what;
    EXPECT_FALSE(read.detail.empty()) << c.what;
  }
}

// Inputs after the claimed end, or a pad button the game does not have, are no game it played.
TEST(ReplayFileTest, AReplayThatCannotHaveBeenPlayedIsRefused) {
  Replay late = sample();
  late.endTime = late.inputs.back().time - 1;
  EXPECT_EQ(parseReplay(formatReplay(late)).state, ReplayFileState::Damaged);
  Replay button = sample();
  button.inputs[3].a = ui::kPadButtons;
  EXPECT_EQ(parseReplay(formatReplay(button)).state, ReplayFileState::Damaged);
}

}  // namespace
}  // namespace skarrow
