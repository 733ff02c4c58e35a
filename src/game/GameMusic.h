#pragma once

namespace skarrow {

class Script;

// Draws the tune of an ordinary section from the level's table, never the one already playing,
// plays it and remembers it.
void chooseMusic(Script& script);

// Plays the game tune remembered as playing again (after a pause or a refused cancel).
void resumeGameMusic(Script& script);

}  // namespace skarrow
