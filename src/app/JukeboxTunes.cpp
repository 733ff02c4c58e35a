/*
 * Holds the fixed table of jukebox tunes and derives from an entry its music name and the texts
 * that describe it. The functions keep no state; the table is constant, so the span and pointers
 * handed out stay valid while the program runs.
 */
#include "app/JukeboxTunes.h"

#include <array>

namespace skarrow {
namespace {

// The titles, artists and composers that come with the game's music.
constexpr const char* kProject = "SKARROW project";

// The order is that of the grid, not of the tune numbers, so a tune is looked up by its index
// field and not by its position.
constexpr std::array<JukeboxTune, 14> kTunes{{
    {12, 1, 0, "Last Stand", "SKARROW Synth Band", kProject, 2026},
    {6, 1, 1, "Coin Parade", "The Vorlak Chasers", kProject, 2026},
    {2, 2, 0, "Open Fields", "The Vorlak Chasers", kProject, 2026},
    {11, 2, 1, "Swarm Rising", "The Zap Ensemble", kProject, 2026},
    {4, 3, 0, "Echoes of the Exit", "SKARROW Synth Band", kProject, 2026},
    {9, 3, 1, "Pursuit", "The Zap Ensemble", kProject, 2026},
    {1, 4, 0, "First Light", kProject, kProject, 2026},
    {7, 4, 1, "Night Patrol", "SKARROW Synth Band", kProject, 2026},
    {kMenuTune, 5, 0, "Skarrow Main Theme", kProject, kProject, 2026},
    {kShopTune, 5, 1, "Spend It Wisely", "The Coin Collectors", kProject, 2026},
    {10, 6, 0, "Against the Clock", kProject, kProject, 2026},
    {8, 6, 1, "Broken Circuits", "Sawtooth Collective", kProject, 2026},
    {5, 7, 0, "Crystal Run", "The Coin Collectors", kProject, 2026},
    {3, 7, 1, "Cube Funk", "Sawtooth Collective", kProject, 2026},
}};

}  // namespace

std::span<const JukeboxTune> jukeboxTunes() { return kTunes; }

const JukeboxTune* findJukeboxTune(int index) {
  for (const JukeboxTune& tune : kTunes)
    if (tune.index == index) return &tune;
  return nullptr;
}

std::string tuneMusic(const JukeboxTune& tune) {
  if (tune.index == kMenuTune) return "Menu";
  if (tune.index == kShopTune) return "Shop";
  // The menu and the shop are taken out above, which leaves the numbers 1 to 12: 7 gives "Game07"
  // and 12 gives "Game12".
  return std::string("Game") + (tune.index < 10 ? "0" : "") + std::to_string(tune.index);
}

std::string quotedTitle(const JukeboxTune& tune) { return std::string("“") + tune.title + "”"; }

std::string nowPlayingLine(const JukeboxTune& tune) {
  return std::string(tune.artist) + ": " + quotedTitle(tune);
}

std::string composerLine(const JukeboxTune& tune) {
  return std::string(tune.composer) + ", " + std::to_string(tune.year);
}

}  // namespace skarrow
