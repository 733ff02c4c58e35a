#include "platform/SdlFonts.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/sdlfree/FontFiles.h"
#include "platform/sdlfree/TextLayout.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

uint64_t fontKey(const ui::FontSpec& f) {
  return (static_cast<uint64_t>(f.face) << 40) | (static_cast<uint64_t>(f.bold) << 33) |
         (static_cast<uint64_t>(f.italic) << 32) | static_cast<uint32_t>(f.pixelSize());
}

bool fileExists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

SdlFonts::SdlFonts(std::filesystem::path fontsFolder) : folder_(std::move(fontsFolder)) {
  ready_ = TTF_Init() == 0;
}

SdlFonts::~SdlFonts() {
  fonts_.clear();
  if (ready_) TTF_Quit();
}

namespace {

// With a text shaper, letters are kept apart by zero-width non-joiners between them. Without one
// nothing joins letters, and the non-joiner would be drawn as a missing glyph's box: the text goes
// as it is, without kerning.
std::string shapedText(std::string_view utf8) {
  return textShaperPresent() ? lettersApart(utf8) : std::string(utf8);
}

}  // namespace

// SDL_ttf built without HarfBuzz (the browser's and Windows') reports its version as 0.0.0.
bool textShaperPresent() {
  int major = 0, minor = 0, patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  return major != 0 || minor != 0 || patch != 0;
}

TTF_Font* SdlFonts::open(const ui::FontSpec& font) {
  if (!ready_ || font.pixelSize() <= 0) return nullptr;
  uint64_t key = fontKey(font);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  FontPtr opened;
  // A file that is there but will not open (damaged, or a link to a font package's file that
  // changed) is passed over as a missing one is, and the next best file is tried.
  auto usable = [this](const std::filesystem::path& p) {
    return fileExists(p) && !unreadable_.contains(utf8Of(p));
  };
  while (auto choice =
             chooseFontFile(font.face, font.bold, font.italic, folder_, system_, usable)) {
    opened.reset(TTF_OpenFont(utf8Of(choice->file).c_str(), font.pixelSize()));
    if (opened) {
      int style =
          (choice->addBold ? TTF_STYLE_BOLD : 0) | (choice->addItalic ? TTF_STYLE_ITALIC : 0);
      TTF_SetFontStyle(opened.get(), style);
      if (!textShaperPresent()) TTF_SetFontKerning(opened.get(), 0);
      break;
    }
    unreadable_.insert(utf8Of(choice->file));
  }
  return fonts_.emplace(key, std::move(opened)).first->second.get();
}

int SdlFonts::lineWidth(TTF_Font* font, std::string_view utf8) {
  if (!font || utf8.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, shapedText(utf8).c_str(), &w, &h) != 0) return 0;
  return w;
}

SurfacePtr SdlFonts::drawLine(TTF_Font* font, std::string_view utf8, SDL_Color color) {
  if (!font || utf8.empty()) return nullptr;
  return SurfacePtr(TTF_RenderUTF8_Blended(font, shapedText(utf8).c_str(), color));
}

ui::TextSize SdlFonts::measure(std::string_view utf8, const ui::FontSpec& font) {
  TTF_Font* f = open(font);
  if (!f) return {};
  auto lines = layoutLines(utf8, 0, [f](std::string_view s) { return lineWidth(f, s); });
  int w = 0;
  for (const TextLine& line : lines) w = std::max(w, line.width);
  int h = TTF_FontHeight(f) + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(f);
  return {w, h};
}

}  // namespace skarrow::platform
