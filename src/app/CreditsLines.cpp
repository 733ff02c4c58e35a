#include "app/CreditsLines.h"

#include <array>

#include "app/Constants.h"
#include "app/JukeboxTunes.h"

namespace skarrow {
namespace {

// Text sizes and the heights of their boxes.
constexpr float kSmall = 9.75f, kMedium = 15, kLarge = 20.25f;
float heightOf(float points) { return points == kSmall ? 17 : points == kMedium ? 25 : 33; }

// The columns of the band.
struct Column {
  float left, width;
};
constexpr Column kFull{0, 1025}, kLeft{0, 513}, kRight{512, 512}, kCentre{256, 513};

// The places of the music block, the centre first, then the rows from top to bottom, left before
// right: the jukebox tunes credited there (0: none; tunes that share a place share their artist)
// and the labels of the artist, the titles and the composer.
struct MusicPlace {
  std::array<int, 2> tunes;
  int artist, titles, composer;
};
constexpr std::array<MusicPlace, 11> kMusicPlaces{{
    {{kMenuTune, 0}, 45, 44, 43},
    {{1, 0}, 58, 59, 60},
    {{2, 6}, 38, 42, 46},
    {{3, 8}, 41, 40, 39},
    {{4, 0}, 49, 48, 47},
    {{5, 0}, 62, 63, 64},
    {{7, 0}, 53, 52, 51},
    {{9, 11}, 67, 69, 68},
    {{10, 0}, 14, 15, 16},
    {{12, 0}, 57, 56, 55},
    {{kShopTune, 0}, 18, 19, 20},
}};
constexpr float kMusicRowTops[5] = {848, 968, 1088, 1208, 1328};

}  // namespace

std::vector<CreditsLine> creditsLines(const std::function<std::string(int)>& text) {
  std::vector<CreditsLine> lines;
  auto add = [&lines](int index, float top, Column column, float points, std::string content) {
    lines.push_back(
        {index, column.left, top, column.width, heightOf(points), points, std::move(content)});
  };
  const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);

  add(0, 0, kFull, kSmall, "Zarnik’s");
  add(1, 16, kFull, kMedium, "VIZUDUD! IZI");
  add(2, 40, kFull, kLarge, "SKARROW");

  add(4, 136, kLeft, kSmall, text(5010));
  add(3, 152, kLeft, kLarge, version);
  add(5, 216, kLeft, kSmall, text(5020));
  add(6, 232, kLeft, kLarge, kReleaseDate);
  add(7, 136, kRight, kSmall, text(5100));
  add(8, 152, kRight, kLarge, "C++20");
  add(9, 216, kRight, kSmall, text(5110));
  add(10, 232, kRight, kLarge, "2005/05/10");

  add(11, 328, kFull, kMedium, text(5120));
  add(37, 352, kFull, kMedium, text(5160));
  add(12, 408, kFull, kLarge, "The SKARROW project");

  add(65, 504, kFull, kMedium, text(5180));
  add(61, 560, kFull, kLarge, "espeak-ng");
  add(54, 592, kFull, kSmall, "synthetic speech, processed with sox and encoded with lame");

  add(13, 672, kFull, kMedium, text(5130));
  for (size_t place = 0; place < kMusicPlaces.size(); ++place) {
    const MusicPlace& p = kMusicPlaces[place];
    const JukeboxTune& first = *findJukeboxTune(p.tunes[0]);
    std::string titles = quotedTitle(first);
    if (const JukeboxTune* second = findJukeboxTune(p.tunes[1]))
      titles += ", " + quotedTitle(*second);
    float top = 728;
    Column column = kCentre;
    if (place > 0) {
      top = kMusicRowTops[(place - 1) / 2];
      column = (place - 1) % 2 == 0 ? kLeft : kRight;
    }
    add(p.artist, top, column, kLarge, first.artist);
    add(p.titles, top + 32, column, kSmall, titles);
    add(p.composer, top + 48, column, kMedium, composerLine(first));
  }

  add(17, 1480, kFull, kMedium, text(5000));
  add(21, 1536, kFull, kLarge, "The SKARROW project");

  add(22, 1632, kFull, kLarge, text(5140));
  add(23, 1672, kFull, kSmall, text(5090));  // a blank line of the thanks block
  add(24, 1832, kFull, kMedium, kProductName);
  add(25, 1856, kFull, kMedium, kLegalNotice);
  add(26, 1912, kFull, kMedium,
      text(5130) + ": © 2026 The SKARROW project\n" +
          "all 19 tunes composed and synthesised for this game\n" +
          "and under the same licence as the game");
  lines.back().height = 73;
  add(27, 2016, kFull, kMedium,
      text(5150) + ": Yanone Kaffeesatz, Averia Serif, Lato (OFL 1.1) · Mekanus ADF (GPL 2+)");

  // What the game stands on: the SDL libraries, and the Debian tools that made its sound and art.
  add(32, 2104, kFull, kSmall, text(5070));
  add(30, 2136, kLeft, kLarge, "SDL2");
  lines.push_back({66, 504, 2144, 17, 17, kSmall, "&&"});
  add(28, 2120, kRight, kLarge, "Debian");
  add(29, 2152, kRight, kMedium, "espeak-ng · sox · lame · Python · numpy · Pillow");
  add(50, 2184, kLeft, kSmall, "with SDL2_ttf, SDL2_mixer and SDL2_image (zlib licence)");
  add(31, 2184, kRight, kSmall, "the tools that made the sounds and the pictures");

  add(35, 2264, kLeft, kSmall, text(5050));
  add(36, 2280, kLeft, kLarge, kWebAddress);
  add(34, 2264, kRight, kSmall, text(5060));
  add(33, 2280, kRight, kLarge, std::string("team@") + kWebAddress);
  return lines;
}

}  // namespace skarrow
