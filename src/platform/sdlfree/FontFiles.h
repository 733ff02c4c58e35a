#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "system/System.h"
#include "ui/Font.h"

namespace skarrow::platform {

// A font file to open for a face and style, with the styles the file lacks and must be
// synthesised (bold or italic drawn by the font engine).
struct FontFileChoice {
  std::filesystem::path file;
  bool addBold = false;
  bool addItalic = false;
};

// Picks the file for `face` in the requested style: the face the game was designed with where the
// system has it, else the game's own files in `fontsFolder`, the file whose built-in styles fit
// the request best; a system font only when the game has no file of that face. Nothing when no
// candidate exists.
std::optional<FontFileChoice> chooseFontFile(
    ui::FontFace face, bool bold, bool italic, const std::filesystem::path& fontsFolder,
    const SystemFontFolders& system,
    const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace skarrow::platform
