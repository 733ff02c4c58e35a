/*
 * Chooses and replays the game tunes, with currentMusic as the memory both functions share.
 */
#include "game/GameMusic.h"

#include "script/Script.h"
#include "sound/MusicSelection.h"

namespace skarrow {

void chooseMusic(Script& script) {
  std::int16_t tune = 0;
  do {
    // A repeat is drawn again, so one call may use several random numbers.
    tune = tuneForDraw(script.game.level, script.random.next());
  } while (tune == script.play.currentMusic);
  script.playMusic(gameTuneName(tune));
  script.play.currentMusic = tune;
}

void resumeGameMusic(Script& script) { script.playMusic(gameTuneName(script.play.currentMusic)); }

}  // namespace skarrow
