#include "records/Windows1252.h"

#include <gtest/gtest.h>

namespace skarrow {
namespace {

// The five unassigned bytes must survive too, so each needs a UTF-8 form of its own.
TEST(Windows1252, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
}

TEST(Windows1252, ConvertsTextBothWays) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  for (const Case& c : {Case{"Müller", "M\xFCller"}, Case{"€ … „ß“", "\x80 \x85 \x84\xDF\x93"},
                        Case{"Žak Œuvre ÿ",
                             "\x8E"
                             "ak \x8C"
                             "uvre \xFF"}}) {
    EXPECT_EQ(windows1252FromUtf8(c.utf8), c.bytes);
    EXPECT_EQ(utf8FromWindows1252(c.bytes), c.utf8);
  }
}

TEST(Windows1252, TheBytesBelowTheLatin1RangeAreTheirPrintedCharacters) {
  // 0x80..0x9F in order, the five unassigned bytes left out.
  std::string bytes;
  for (int b = 0x80; b <= 0x9F; ++b)
    if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
      bytes += static_cast<char>(b);
  EXPECT_EQ(utf8FromWindows1252(bytes), "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
}

// A valid character outside the set costs one mark whatever its length; the malformed sequences
// here cost one per byte.
TEST(Windows1252, MarksWhatItCannotStoreWithQuestionMarks) {
  EXPECT_EQ(windows1252FromUtf8("日本 ok"), "?? ok");
  EXPECT_EQ(windows1252FromUtf8("a\xC3"), "a?") << "cut-off sequence";
  EXPECT_EQ(windows1252FromUtf8("\xC0\xAF"), "??") << "overlong form of '/'";
  EXPECT_EQ(windows1252FromUtf8("\xED\xA0\x80"), "???") << "surrogate";
  EXPECT_EQ(windows1252FromUtf8("\xF0\x9F\x98\x80x"), "?x") << "emoji outside the set";
}

}  // namespace
}  // namespace skarrow
