// skarrow_autoplay: plays whole games headless, far faster than real time, checking the game's
// invariants at every step. Usage: skarrow_autoplay [--games N] [--seed S] [--code CODE]
// [--note-motion yes] [--replays DIR] [--way keys|pad|touch|mouse] [--save-at-shop N]
// A folder for replays keeps each game's replay there. The way says how the player plays: keys,
// the pad, fingers, or keys with the mouse in the shop. With a shop visit to save at, that game is
// saved and quit there and the next one resumes it.
// With a code, every game starts from it on the code entry (a level code, or the weapon code that
// takes the player through all nine levels) instead of from "Start Game".
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "autoplay/AutoPlayer.h"

int main(int argc, char** argv) {
  int games = 1;
  unsigned long seed = 1;
  std::string code;
  std::string replays;       // a folder: each game's replay is written there as game<N>.replay
  std::string way = "keys";  // keys, pad, touch, or mouse (the keys, and the mouse in the shop)
  int saveAtShop = 0;        // saves and quits at that visit of the shop; the next game resumes it
  bool noteMotion = false;   // as smooth motion on a display would: measures what noting costs
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--games") {
      games = std::atoi(argv[i + 1]);
    } else if (option == "--code") {
      code = argv[i + 1];
    } else if (option == "--way") {
      way = argv[i + 1];
    } else if (option == "--save-at-shop") {
      saveAtShop = std::atoi(argv[i + 1]);
    } else if (option == "--replays") {
      replays = argv[i + 1];
    } else if (option == "--note-motion") {
      noteMotion = std::string(argv[i + 1]) == "yes";
    } else if (option == "--seed") {
      seed = std::strtoul(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(
          stderr,
          "usage: %s [--games N] [--seed S] [--code CODE] [--note-motion yes] [--replays DIR]\n"
          "       [--way keys|pad|touch|mouse] [--save-at-shop N]\n",
          argv[0]);
      return 2;
    }
  }
  skarrow::autoplay::AutoPlayer player;
  using Way = skarrow::autoplay::AutoPlayer::Way;
  player.way = way == "pad"     ? Way::Pad
               : way == "touch" ? Way::Touch
               : way == "mouse" ? Way::Mouse
                                : Way::Keys;
  player.saveAtShop = saveAtShop;
  bool resume = false;
  player.drawBetweenTicks(noteMotion);
  const std::clock_t cpuStart = std::clock();
  double simulatedMs = 0, wallMs = 0;
  for (int i = 0; i < games; ++i) {
    // A game saved and quit is taken up again by the next from its saving place.
    auto result = player.playGame(static_cast<std::uint32_t>(seed + i), resume ? "SAV1" : code);
    resume = player.lastReplay() && player.lastReplay()->end == skarrow::ReplayEnd::Saved;
    if (resume) player.saveAtShop = 0;
    if (!result) {
      std::fprintf(stderr, "game %d (seed %lu): invariant broken: %s\n", i + 1, seed + i,
                   player.broken().c_str());
      return 1;
    }
    if (!replays.empty() && player.lastReplay()) {
      const std::string file = replays + "/game" + std::to_string(i + 1) + ".replay";
      if (!skarrow::writeReplayFile(file, *player.lastReplay()))
        std::fprintf(stderr, "could not write %s\n", file.c_str());
    }
    simulatedMs += static_cast<double>(result->simulatedMs);
    wallMs += result->wallMs;
    std::printf(
        "{\"game\":%d,\"seed\":%u,\"outcome\":\"%s\",\"level\":%d,\"section\":%d,\"score\":%d,"
        "\"kills\":%d,\"ticks\":%lld,\"wall_ms\":%.1f}\n",
        i + 1, result->seed, result->outcome.c_str(), result->level, result->section, result->score,
        result->kills, static_cast<long long>(result->ticks), result->wallMs);
    std::fflush(stdout);
  }
  // On a busy machine the wall clock counts other programs' time too; the CPU time does not.
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf(
      "{\"games\":%d,\"simulated_s\":%.1f,\"wall_s\":%.3f,\"ratio\":%.0f,\"cpu_s\":%.3f,"
      "\"cpu_ratio\":%.0f}\n",
      games, simulatedMs / 1000, wallMs / 1000, wallMs > 0 ? simulatedMs / wallMs : 0.0,
      cpuMs / 1000, cpuMs > 0 ? simulatedMs / cpuMs : 0.0);
  return 0;
}
