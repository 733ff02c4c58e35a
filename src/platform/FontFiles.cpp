#include "platform/FontFiles.h"

#include <array>
#include <span>

namespace skarrow::platform {
namespace {

// A font file and the styles drawn into it; a heavy or bold design counts as bold.
struct FontFile {
  const char* name;
  bool bold;
  bool italic;
};

constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu/";
// The one named face a Linux system is likely to have, from the core fonts package.
constexpr const char* kNamedFaceFolder = "/usr/share/fonts/truetype/msttcorefonts/";

// The one place that says which file draws which face.
constexpr std::array<FontFile, 1> kTitle{{{"Title.ttf", true, false}}};
constexpr std::array<FontFile, 2> kBody{
    {{"Body.ttf", false, false}, {"BodyBold.ttf", true, false}}};
constexpr std::array<FontFile, 1> kCommand{{{"Command.ttf", false, false}}};
constexpr std::array<FontFile, 2> kHeavy{
    {{"Heavy.ttf", true, false}, {"HeavyItalic.ttf", true, true}}};

// The faces the game was designed with, where the system has them. Only "Arial Black" comes with
// a Linux package; the other three are commercial faces whose file names differ by vendor.
constexpr std::array<FontFile, 2> kHeavyNamed{
    {{"Arial_Black.ttf", true, false}, {"ariblk.ttf", true, false}}};

// Stand-ins of similar width from the system when the game's own file of a face is missing.
constexpr std::array<FontFile, 2> kTitleFallback{
    {{"DejaVuSerif-Bold.ttf", true, false}, {"DejaVuSerif.ttf", false, false}}};
constexpr std::array<FontFile, 3> kBodyFallback{{{"DejaVuSerif.ttf", false, false},
                                                 {"DejaVuSerif-Bold.ttf", true, false},
                                                 {"DejaVuSerif-BoldItalic.ttf", true, true}}};
constexpr std::array<FontFile, 2> kCommandFallback{
    {{"DejaVuSans.ttf", false, false}, {"DejaVuSans-Bold.ttf", true, false}}};
constexpr std::array<FontFile, 2> kHeavyFallback{
    {{"DejaVuSans-Bold.ttf", true, false}, {"DejaVuSans-BoldOblique.ttf", true, true}}};

std::span<const FontFile> ownFiles(ui::FontFace face) {
  switch (face) {
    case ui::FontFace::Title:
      return kTitle;
    case ui::FontFace::Body:
      return kBody;
    case ui::FontFace::Command:
      return kCommand;
    case ui::FontFace::Heavy:
      return kHeavy;
  }
  return {};
}

std::span<const FontFile> systemFiles(ui::FontFace face) {
  switch (face) {
    case ui::FontFace::Title:
      return kTitleFallback;
    case ui::FontFace::Body:
      return kBodyFallback;
    case ui::FontFace::Command:
      return kCommandFallback;
    case ui::FontFace::Heavy:
      return kHeavyFallback;
  }
  return {};
}

// Matching styles count most; a style the file has but the text should not loses a little.
int fit(const FontFile& f, bool bold, bool italic) {
  int score = 0;
  score += (f.bold == bold) ? 2 : (f.bold ? -1 : 0);
  score += (f.italic == italic) ? 2 : (f.italic ? -1 : 0);
  return score;
}

std::optional<FontFileChoice> best(
    std::span<const FontFile> files, const std::filesystem::path& folder, bool bold, bool italic,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const FontFile* chosen = nullptr;
  for (const FontFile& f : files) {
    if (!exists(folder / f.name)) continue;
    if (!chosen || fit(f, bold, italic) > fit(*chosen, bold, italic)) chosen = &f;
  }
  if (!chosen) return std::nullopt;
  return FontFileChoice{folder / chosen->name, bold && !chosen->bold, italic && !chosen->italic};
}

}  // namespace

std::optional<FontFileChoice> chooseFontFile(
    ui::FontFace face, bool bold, bool italic, const std::filesystem::path& fontsFolder,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  if (face == ui::FontFace::Heavy)
    if (auto named = best(kHeavyNamed, kNamedFaceFolder, bold, italic, exists)) return named;
  if (auto own = best(ownFiles(face), fontsFolder, bold, italic, exists)) return own;
  return best(systemFiles(face), kSystemFolder, bold, italic, exists);
}

}  // namespace skarrow::platform
