#pragma once

namespace skarrow {

class FrmMnu;
class Script;

// The menu's opening sequence, one step per tick of `tmrAnm`: counts `sequenceStep` up and does
// that step: the logo building up frame by frame to music and voices, the notice and version line,
// the commands popping up one by one, the key names, and at the last step the preparation for play.
void advanceMenuSequence(FrmMnu& menu, Script& script);

// The last step's one-time preparation: level tables, a fresh random seed, the currency symbols,
// the welcome and the best players.
void prepareForPlay(FrmMnu& menu, Script& script);

// The logo flicker: `tmrBlkOn` shows the brighter logo and `tmrBlkOff` brings the normal one back
// 200 ms later, for a random 200..400 ms until the next flash.
void flickerBright(FrmMnu& menu, Script& script);
void flickerNormal(FrmMnu& menu, Script& script);

}  // namespace skarrow
