#include "platform/TextCache.h"

#include <algorithm>
#include <functional>

#include "platform/sdlfree/TextLayout.h"

namespace skarrow::platform {
namespace {

void mix(size_t& seed, size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

int alignedX(ui::Align align, int room, int width) {
  switch (align) {
    case ui::Align::Left:
      return 0;
    case ui::Align::Center:
      return (room - width) / 2;
    case ui::Align::Right:
      return room - width;
  }
  return 0;
}

// Copies a rendered line into the block as it is: lines never overlap, and blending onto the
// transparent block would darken the soft edges of the glyphs.
void copyLine(SDL_Surface* line, SDL_Surface* block, int x, int y) {
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
  SDL_Rect dst{x, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, block, &dst);
}

// The access letter's underline, a little below the baseline and thicker for large sizes.
SDL_Rect underlineRect(TTF_Font* font, int pixels, const TextLine& line, std::string_view text,
                       int lineX, int lineY, const TextLook& look) {
  size_t ul = static_cast<size_t>(look.underlineStart);
  std::string_view prefix = text.substr(line.start, ul - line.start);
  std::string_view withLetter = text.substr(line.start, ul - line.start + look.underlineLength);
  // Both widths run from the start of the line, so their difference includes kerning against the
  // preceding text, which measuring the letter alone would miss.
  int x0 = SdlFonts::lineWidth(font, prefix);
  int x1 = SdlFonts::lineWidth(font, withLetter);
  // Integer division with a floor of 1: at 30 pixels the bar is 2 thick and starts 3 below the
  // baseline, at 12 both are 1.
  int thickness = std::max(1, pixels / 14);
  int y = lineY + TTF_FontAscent(font) + std::max(1, pixels / 10);
  return SDL_Rect{lineX + x0, y, x1 - x0, thickness};
}

}  // namespace

ui::FontSpec TextLook::font() const {
  ui::FontSpec spec;
  spec.face = face;
  // Pixels to points at 96 dots per inch: 16 pixels give 12 points.
  spec.points = static_cast<float>(pixels) * 72.0f / 96.0f;
  spec.bold = bold;
  spec.italic = italic;
  return spec;
}

// Equal looks must hash equally, so only fields that operator== compares may go in; one left out
// merely costs collisions.
size_t TextLookHash::operator()(const TextLook& k) const {
  size_t seed = std::hash<std::string>{}(k.text);
  mix(seed, static_cast<size_t>(k.underlineStart) * 131 + static_cast<size_t>(k.underlineLength));
  mix(seed, static_cast<size_t>(k.face) * 7 + static_cast<size_t>(k.bold) * 2 + k.italic);
  mix(seed, static_cast<size_t>(k.pixels));
  mix(seed, (size_t{k.color.r} << 16) | (size_t{k.color.g} << 8) | k.color.b);
  mix(seed, static_cast<size_t>(k.align));
  mix(seed, static_cast<size_t>(k.wrapWidth));
  return seed;
}

TextCache::TextCache(SDL_Renderer* target, SdlFonts& fonts, size_t capacity)
    : target_(target), fonts_(fonts), blocks_(capacity) {}

const TextBlock& TextCache::get(const TextLook& look) {
  return blocks_.get(look, [&] { return render(look); });
}

TextBlock TextCache::render(const TextLook& look) {
  TTF_Font* font = fonts_.open(look.font());
  if (!font || look.text.empty()) return {};
  std::string_view text = look.text;
  auto lines = layoutLines(text, look.wrapWidth,
                           [font](std::string_view s) { return SdlFonts::lineWidth(font, s); });
  int width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  int skip = TTF_FontLineSkip(font);
  // The last line needs its full height, the ones before it only the skip: three lines of height
  // 20 and skip 18 take 56. layoutLines returns at least one line, so the subtraction cannot wrap.
  int height = TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * skip;
  if (width <= 0 || height <= 0) return {};

  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return {};
  const SDL_Color color{look.color.r, look.color.g, look.color.b, 255};
  // Transparent pixels carry the text colour, so smooth scaling does not fringe the glyphs.
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, color.r, color.g, color.b, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    // Aligned within the widest line, not wrapWidth: a line of 60 in a block of 100 starts at 20
    // centred, at 40 on the right.
    int x = alignedX(look.align, width, line.width);
    int y = static_cast<int>(i) * skip;
    if (line.length > 0) {
      SurfacePtr drawn = SdlFonts::drawLine(font, text.substr(line.start, line.length), color);
      if (drawn) copyLine(drawn.get(), block.get(), x, y);
    }
    size_t ul = static_cast<size_t>(look.underlineStart);
    // The sign is tested first because -1 becomes a huge size_t. Only the line holding the
    // letter's first byte matches, and the bar follows copyLine, which would overwrite it.
    if (look.underlineStart >= 0 && ul >= line.start && ul < line.start + line.length) {
      SDL_Rect r = underlineRect(font, look.pixels, line, text, x, y, look);
      SDL_FillRect(block.get(), &r, SDL_MapRGBA(block->format, color.r, color.g, color.b, 255));
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(target_, block.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), width, height};
}

}  // namespace skarrow::platform
