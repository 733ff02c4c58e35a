#pragma once

namespace skarrow {

class Script;

// Every field of the game back to the values of a new game (level 1, money 1000, energy 100, the
// weapon 3 / 3 / 160 / 2500, nothing else). The section's own values are left to its setup.
void newGame(Script& script);

// Leaves the menus for play: the code entry closes, the level message opens, the menu hides and
// stops flickering. The level message leads on to the playfield and the shop.
void startPlay(Script& script);

// The menu's "Start Game": a new game without a saving place, the playfield of an earlier game
// closed first.
void startNewGame(Script& script);

}  // namespace skarrow
