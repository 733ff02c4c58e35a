#include <algorithm>

#include "autoplay/AutoPlayer.h"
#include "golden/GoldenGame.h"

namespace skarrow::golden {

// The autoplayer's own start is the recording's: the same settings, the same menu, the same seed.
GoldenGame recordWithAutoplayer(std::uint32_t seed, std::int64_t steps, const std::string& code) {
  GoldenGame game;
  game.seed = seed;
  game.steps = steps;
  autoplay::AutoPlayer player;
  player.stepLimit = steps;
  player.onInput = [&game](std::int64_t step, const std::string& event) {
    game.inputs.push_back({step, event});
  };
  player.playGame(seed, code);
  // A game over before the last step ends the recording at the menu, not idling there.
  game.steps = std::min(game.steps, player.stepsPlayed() + 1);
  if (!game.inputs.empty()) game.steps = std::max(game.steps, game.inputs.back().step + 1);
  game.checks = replayGolden(game);
  return game;
}

}  // namespace skarrow::golden
