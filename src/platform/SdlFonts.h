#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/SdlHandles.h"
#include "platform/sdlfree/FontFiles.h"
#include "ui/Services.h"

namespace skarrow::platform {

// Whether SDL_ttf shapes text (HarfBuzz), joining letters where a font says so.
bool textShaperPresent();

// The game's type faces, opened with SDL_ttf from the program's font folder (see FontFiles).
// Fonts are opened on first use and kept per face, pixel size and style. A file that cannot be
// opened counts as missing. Without any usable file for a face, its texts measure as nothing and
// are not drawn.
class SdlFonts : public ui::TextMetrics {
 public:
  explicit SdlFonts(std::filesystem::path fontsFolder);
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Width of the widest line and height of all lines; one line is the font's height.
  ui::TextSize measure(std::string_view utf8, const ui::FontSpec& font) override;

  // The opened font, or null when no file of its face could be opened.
  TTF_Font* open(const ui::FontSpec& font);
  // Width of one line of text in `font` (0 for an empty line). Texts are measured and drawn letter
  // for letter as written, without the font's ligatures.
  static int lineWidth(TTF_Font* font, std::string_view utf8);
  // One line of text drawn in `font` and `color`; null for an empty line or a failure.
  static SurfacePtr drawLine(TTF_Font* font, std::string_view utf8, SDL_Color color);

 private:
  std::filesystem::path folder_;
  SystemFontFolders system_ = systemFontFolders();  // looked up once
  bool ready_ = false;
  std::unordered_map<uint64_t, FontPtr> fonts_;  // null entries remember faces without a file
  std::unordered_set<std::string> unreadable_;   // files that exist but would not open
};

}  // namespace skarrow::platform
