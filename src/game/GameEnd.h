#pragma once

namespace skarrow {

class Script;

// After the game over or the congratulations: the name entry when the score beats the tenth best
// player, the menu back with its music, the list of the best players when the score reached it,
// and "The game has been finished." on the message line. The playfield (after a game over) or
// the congratulations screen (after the ninth level) closes on the way.
void finishGame(Script& script, bool completed);

}  // namespace skarrow
