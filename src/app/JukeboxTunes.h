#pragma once
#include <span>
#include <string>

namespace skarrow {

// One tune of the jukebox: its number (1..12 the game tunes, 98 the shop, 99 the menu), where its
// title stands in the two-column grid, and the fixed texts that come with the music.
struct JukeboxTune {
  int index;
  int row;     // 1..7, top to bottom
  int column;  // 0 left, 1 right
  const char* title;
  const char* artist;
  const char* composer;
  int year;
};

inline constexpr int kMenuTune = 99;
inline constexpr int kShopTune = 98;

// The fourteen tunes in grid order, row by row, left before right.
std::span<const JukeboxTune> jukeboxTunes();
// The tune with that number, or nullptr (13..97 do not exist).
const JukeboxTune* findJukeboxTune(int index);

// The music file: "Game01".."Game12", "Shop" or "Menu".
std::string tuneMusic(const JukeboxTune& tune);
// The title as its command shows it, in curly quotes.
std::string quotedTitle(const JukeboxTune& tune);
// "Artist: “Title”"
std::string nowPlayingLine(const JukeboxTune& tune);
// "Composer, Year"
std::string composerLine(const JukeboxTune& tune);

}  // namespace skarrow
