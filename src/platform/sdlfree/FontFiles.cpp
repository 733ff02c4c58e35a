#include "platform/sdlfree/FontFiles.h"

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

// The one place that says which file draws which face.
constexpr std::array<FontFile, 1> kTitle{{{"Title.ttf", true, false}}};
constexpr std::array<FontFile, 2> kBody{
    {{"Body.ttf", false, false}, {"BodyBold.ttf", true, false}}};
constexpr std::array<FontFile, 1> kCommand{{{"Command.ttf", false, false}}};
constexpr std::array<FontFile, 2> kHeavy{
    {{"Heavy.ttf", true, false}, {"HeavyItalic.ttf", true, true}}};

// The faces the game was designed with, where the system has them. Only "Arial Black" comes with
// every Windows and with a Linux package (whose file is named differently); the other three are
// commercial faces whose file names differ by vendor.
constexpr std::array<FontFile, 2> kHeavyNamed{
    {{"Arial_Black.ttf", true, false}, {"ariblk.ttf", true, false}}};

// Stand-ins from the system when the game's own file of a face is missing: serif faces for the
// title and body, sans for the commands and the heavy face. Linux has DejaVu, Windows has Times
// New Roman and Arial; a system's folder holds only its own, so the lists name both.
constexpr std::array<FontFile, 4> kTitleFallback{{{"DejaVuSerif-Bold.ttf", true, false},
                                                  {"DejaVuSerif.ttf", false, false},
                                                  {"timesbd.ttf", true, false},
                                                  {"times.ttf", false, false}}};
constexpr std::array<FontFile, 6> kBodyFallback{{{"DejaVuSerif.ttf", false, false},
                                                 {"DejaVuSerif-Bold.ttf", true, false},
                                                 {"DejaVuSerif-BoldItalic.ttf", true, true},
                                                 {"times.ttf", false, false},
                                                 {"timesbd.ttf", true, false},
                                                 {"timesbi.ttf", true, true}}};
constexpr std::array<FontFile, 4> kCommandFallback{{{"DejaVuSans.ttf", false, false},
                                                    {"DejaVuSans-Bold.ttf", true, false},
                                                    {"arial.ttf", false, false},
                                                    {"arialbd.ttf", true, false}}};
constexpr std::array<FontFile, 4> kHeavyFallback{{{"DejaVuSans-Bold.ttf", true, false},
                                                  {"DejaVuSans-BoldOblique.ttf", true, true},
                                                  {"arialbd.ttf", true, false},
                                                  {"arialbi.ttf", true, true}}};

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
  if (folder.empty()) return std::nullopt;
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
    const SystemFontFolders& system,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  if (face == ui::FontFace::Heavy)
    if (auto named = best(kHeavyNamed, system.namedFaces, bold, italic, exists)) return named;
  if (auto own = best(ownFiles(face), fontsFolder, bold, italic, exists)) return own;
  return best(systemFiles(face), system.standIns, bold, italic, exists);
}

}  // namespace skarrow::platform
