#include "app/JukeboxTunes.h"

#include <array>

namespace skarrow {
namespace {

// All music of the game is composed and produced by the project itself.
constexpr const char* kProject = "SKARROW project";

constexpr std::array<JukeboxTune, 14> kTunes{{
    {12, 1, 0, "Last Level Blues", kProject, kProject, 2026},
    {6, 1, 1, "Swarm Alert", kProject, kProject, 2026},
    {2, 2, 0, "Copper Rush", kProject, kProject, 2026},
    {11, 2, 1, "Edge of the Section", kProject, kProject, 2026},
    {4, 3, 0, "Night Patrol", kProject, kProject, 2026},
    {9, 3, 1, "Pyramid Run", kProject, kProject, 2026},
    {1, 4, 0, "First Steps", kProject, kProject, 2026},
    {7, 4, 1, "Zap Happy", kProject, kProject, 2026},
    {kMenuTune, 5, 0, "Skarrow Theme", kProject, kProject, 2026},
    {kShopTune, 5, 1, "Shop Talk", kProject, kProject, 2026},
    {10, 6, 0, "Running Out of Time", kProject, kProject, 2026},
    {8, 6, 1, "Long Way Out", kProject, kProject, 2026},
    {5, 7, 0, "Gold Fever", kProject, kProject, 2026},
    {3, 7, 1, "Hidden Key", kProject, kProject, 2026},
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
  return std::string("Game") + (tune.index < 10 ? "0" : "") + std::to_string(tune.index);
}

std::string quotedTitle(const JukeboxTune& tune) {
  return std::string("“") + tune.title + "”";
}

std::string nowPlayingLine(const JukeboxTune& tune) {
  return std::string(tune.artist) + ": " + quotedTitle(tune);
}

std::string composerLine(const JukeboxTune& tune) {
  return std::string(tune.composer) + ", " + std::to_string(tune.year);
}

}  // namespace skarrow
