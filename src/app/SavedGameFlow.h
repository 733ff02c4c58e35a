#pragma once

namespace skarrow {

class Script;

// True while saving place n (1..9) holds a saved game.
bool savingPlaceInUse(const Script& script, int place);

// True when `saveGame` has a place for the game: its own, or a free one.
bool saveHasPlace(const Script& script);

// Stores the game in its own place or, when it has none, the lowest free place, and reports it
// on the menu's message line. False when the file could not be written: nothing was reported
// there, and the caller keeps the player where the game is not lost.
bool saveGame(Script& script);

// Resumes the game of `savingPlace` (called by the code entry once that place is in use): play
// starts, or the refusal is reported on the message line and the code entry's code is cleared.
void loadGame(Script& script);

// A game that ends otherwise than by saving takes its saved game with it.
bool deleteSavedGame(Script& script);

}  // namespace skarrow
