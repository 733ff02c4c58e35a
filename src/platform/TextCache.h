#pragma once
#include <cstddef>
#include <string>

#include "platform/SdlFonts.h"
#include "platform/SdlHandles.h"
#include "platform/sdlfree/LruCache.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Items.h"

namespace skarrow::platform {

// Everything that decides how a text block looks.
struct TextLook {
  std::string text;
  int underlineStart = -1;  // byte range of the access letter, -1 if none
  int underlineLength = 0;
  ui::FontFace face = ui::FontFace::Body;
  int pixels = 0;
  bool bold = false;
  bool italic = false;
  ui::Color color;
  ui::Align align = ui::Align::Left;
  int wrapWidth = 0;  // wrap lines wider than this; 0 = never wrap
  friend bool operator==(const TextLook&, const TextLook&) = default;

  ui::FontSpec font() const;
};

struct TextLookHash {
  size_t operator()(const TextLook& look) const;
};

// A text drawn once into a texture: its lines aligned inside the block, the access letter
// underlined. No texture for an empty text or a face without a font.
struct TextBlock {
  TexturePtr texture;
  int width = 0;
  int height = 0;
};

// Text textures by look, the least recently drawn dropped beyond `capacity`.
class TextCache {
 public:
  TextCache(SDL_Renderer* target, SdlFonts& fonts, size_t capacity);
  const TextBlock& get(const TextLook& look);
  size_t size() const { return blocks_.size(); }

 private:
  TextBlock render(const TextLook& look);

  SDL_Renderer* target_;
  SdlFonts& fonts_;
  LruCache<TextLook, TextBlock, TextLookHash> blocks_;
};

}  // namespace skarrow::platform
