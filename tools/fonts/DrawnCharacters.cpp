// Prints every character the game can draw, one code point a line in hexadecimal (41 for "A"),
// sorted: the texts and the own name of every language, the credits and the jukebox's lines, every
// character a player's name may hold, the code entry's letters and digits, the panels' digits and
// signs, and the joiner-breaker the text shaper puts between letters. The font files are cut to
// these (tools/fonts/subset_fonts.py), so this list is the game's own, taken from the very code
// that draws them rather than from its sources.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "app/CreditsLines.h"
#include "app/JukeboxTunes.h"
#include "records/Windows1252.h"
#include "text/TextTable.h"

namespace {

std::set<uint32_t> drawn;

// Adds each code point of UTF-8 text; a byte that starts no character is passed over.
void add(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || i + length > utf8.size()) {
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    drawn.insert(code);
    i += length;
  }
}

}  // namespace

int main() {
  for (int language = 0; language < skarrow::languageCount(); ++language) {
    add(skarrow::language(language).ownName);  // the language chooser's names
    for (int base : skarrow::textBases()) add(skarrow::loadText(base, language));
    for (const auto& line :
         skarrow::creditsLines([language](int base) { return skarrow::loadText(base, language); }))
      add(line.text);
  }
  for (const auto& tune : skarrow::jukeboxTunes()) {
    add(skarrow::quotedTitle(tune));
    add(skarrow::nowPlayingLine(tune));
    add(skarrow::composerLine(tune));
  }
  // A player's name is kept as Windows-1252 bytes: every printable one may be typed. This covers
  // printable ASCII too, and so the code entry's letters and digits and the panels' signs.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte == 0x7F) continue;
    add(skarrow::utf8FromWindows1252(std::string(1, static_cast<char>(byte))));
  }
  // The bytes Windows-1252 leaves unassigned decode to control characters, which nobody draws.
  for (uint32_t control = 0; control < 0xA0; ++control)
    if (control < 0x20 || control >= 0x7F) drawn.erase(control);
  drawn.insert(0x200C);  // zero-width non-joiner, between letters when a shaper is at work
  for (uint32_t code : drawn) std::printf("%X\n", static_cast<unsigned>(code));
  return 0;
}
