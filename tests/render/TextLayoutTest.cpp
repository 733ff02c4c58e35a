#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"

namespace skarrow::platform {
namespace {

// Ten pixels per character (not per byte).
int tenPerCharacter(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * 10;
}

std::vector<std::string> lines(std::string_view text, int maxWidth) {
  std::vector<std::string> out;
  for (const TextLine& line : layoutLines(text, maxWidth, tenPerCharacter)) {
    out.emplace_back(text.substr(line.start, line.length));
    EXPECT_EQ(line.width, tenPerCharacter(out.back()));
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksAtLineBreaksAndBetweenWordsThatDoNotFit) {
  EXPECT_EQ(lines("one two three", 0), Lines{"one two three"});
  EXPECT_EQ(lines("one two three", 130), Lines{"one two three"});
  EXPECT_EQ(lines("one two three", 75), (Lines{"one two", "three"}));
  EXPECT_EQ(lines("aa  bb", 30), (Lines{"aa", "bb"}));
  EXPECT_EQ(lines("a\r\nb\nc\rd", 0), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(lines("line\n\nafter", 0), (Lines{"line", "", "after"}));
  EXPECT_EQ(lines("", 50), Lines{""});
}

TEST(TextLayout, AWordWiderThanTheLineIsBrokenBetweenCharactersNeverInsideOne) {
  EXPECT_EQ(lines("abcdefghij", 35), (Lines{"abc", "def", "ghi", "j"}));
  EXPECT_EQ(lines("Grüße", 25), (Lines{"Gr", "üß", "e"}));
  EXPECT_EQ(lines("xyz", 5), (Lines{"x", "y", "z"}));  // at least one character a line
}

}  // namespace
}  // namespace skarrow::platform
