// The fonts beside the build are cut to the characters the game draws (fonts/characters.list):
// every one of those characters must come out of the cut font exactly as out of the whole one,
// alone and within a line (where kerning and the fonts' substitutions act), at the sizes the
// game draws with.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kCut = std::filesystem::path(SKARROW_BUILD_DIR) / "fonts";
const std::filesystem::path kWhole = std::filesystem::path(SKARROW_SOURCE_DIR) / "assets" / "fonts";

std::vector<Uint32> drawnCharacters() {
  std::vector<Uint32> codes;
  std::ifstream list(kCut / "characters.list");
  std::string line;
  while (std::getline(list, line))
    if (!line.empty()) codes.push_back(static_cast<Uint32>(std::stoul(line, nullptr, 16)));
  return codes;
}

std::string utf8(Uint32 code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The pixels of a drawing, row by row, with its size in front; empty when nothing was drawn.
std::vector<Uint8> pixels(SDL_Surface* drawn) {
  std::vector<Uint8> out;
  if (!drawn) return out;
  SDL_Surface* plain = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  out.resize(8 + static_cast<size_t>(plain->w) * plain->h * 4);
  std::memcpy(out.data(), &plain->w, 4);
  std::memcpy(out.data() + 4, &plain->h, 4);
  for (int y = 0; y < plain->h; ++y)
    std::memcpy(out.data() + 8 + static_cast<size_t>(y) * plain->w * 4,
                static_cast<const Uint8*>(plain->pixels) + y * plain->pitch, plain->w * 4);
  SDL_FreeSurface(plain);
  return out;
}

struct FontPair {
  TTF_Font* cut;
  TTF_Font* whole;
  ~FontPair() {
    if (cut) TTF_CloseFont(cut);
    if (whole) TTF_CloseFont(whole);
  }
};

class CutFonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(CutFonts, EveryCharacterTheGameDrawsComesOutAsFromTheWholeFont) {
  const std::vector<Uint32> codes = drawnCharacters();
  ASSERT_GT(codes.size(), 200u) << "no list of drawn characters in " << kCut;
  std::string line;
  for (Uint32 code : codes) line += utf8(code);
  const SDL_Color white{255, 255, 255, 255};
  int fonts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kWhole)) {
    if (entry.path().extension() != ".ttf") continue;
    ++fonts;
    const std::string name = entry.path().filename().string();
    // 11 px (8.25 pt) is the smallest the game draws, 29 px (21.75 pt) its titles.
    for (int size : {11, 13, 16, 29}) {
      SCOPED_TRACE(name + " at " + std::to_string(size) + " px");
      FontPair font{TTF_OpenFont((kCut / name).string().c_str(), size),
                    TTF_OpenFont(entry.path().string().c_str(), size)};
      ASSERT_TRUE(font.cut) << "no cut font " << kCut / name;
      ASSERT_TRUE(font.whole);
      int missing = 0;
      for (Uint32 code : codes) {
        if (!TTF_GlyphIsProvided32(font.whole, code)) continue;
        if (!TTF_GlyphIsProvided32(font.cut, code)) {
          ADD_FAILURE() << "the cut font has no glyph for U+" << std::hex << code;
          if (++missing > 5) break;
          continue;
        }
        EXPECT_EQ(pixels(TTF_RenderGlyph32_Blended(font.cut, code, white)),
                  pixels(TTF_RenderGlyph32_Blended(font.whole, code, white)))
            << "U+" << std::hex << code << " draws otherwise";
      }
      EXPECT_EQ(pixels(TTF_RenderUTF8_Blended(font.cut, line.c_str(), white)),
                pixels(TTF_RenderUTF8_Blended(font.whole, line.c_str(), white)))
          << "the line of every character draws otherwise";
    }
  }
  EXPECT_EQ(fonts, 6);
}

}  // namespace
