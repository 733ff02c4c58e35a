#include "platform/sdlfree/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/SdlFonts.h"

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

TEST(TextLayout, LettersAreKeptApartExceptAcrossSpacesAndCombiningMarks) {
  const std::string nj = "\u200C";
  EXPECT_EQ(lettersApart("oe"), "o" + nj + "e");
  EXPECT_EQ(lettersApart("fi ff"), "f" + nj + "i f" + nj + "f");
  EXPECT_EQ(lettersApart("Grüß"), "G" + nj + "r" + nj + "ü" + nj + "ß");
  EXPECT_EQ(lettersApart("e\u0301t"), "e\u0301" + nj + "t") << "a mark stays on its letter";
  EXPECT_EQ(lettersApart("a"), "a");
  EXPECT_EQ(lettersApart(""), "");
  EXPECT_EQ(lettersApart(" a  b "), " a  b ");
  EXPECT_EQ(lettersApart("a\xFF\x80"
                         "b"),
            "a" + nj + "\xFF\x80" + nj + "b")
      << "stray bytes pass through";
}

// The commands' face joins "oe" into one letter, which turned "Echoes" into "Echœs". Only an
// SDL_ttf with a text shaper (HarfBuzz) joins letters at all; one without (the Windows and browser
// builds') draws them apart anyway, and has nothing here to keep apart.
TEST(TextLayout, TextIsMeasuredAndDrawnWithoutTheFontsLigatures) {
  if (!textShaperPresent())
    GTEST_SKIP() << "this SDL_ttf has no text shaper, so no font joins letters";
  ASSERT_EQ(TTF_Init(), 0);
  {
    SdlFonts fonts(testing::gameFontsFolder());
    TTF_Font* command = fonts.open({ui::FontFace::Command, 24, false, false});
    ASSERT_NE(command, nullptr);
    int joined = 0, h = 0;
    TTF_SizeUTF8(command, "Echoes", &joined, &h);
    const int apart = SdlFonts::lineWidth(command, "Echo") + SdlFonts::lineWidth(command, "es");
    ASSERT_NE(joined, apart) << "the face has the ligature";
    EXPECT_EQ(SdlFonts::lineWidth(command, "Echoes"), apart);
    SurfacePtr drawn = SdlFonts::drawLine(command, "Echoes", {255, 255, 255, 255});
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->w, apart);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace skarrow::platform
