#pragma once
#include <string_view>

#include "script/GameScreen.h"

namespace skarrow {

// A small screen over the playfield while the game clock stands still: the pause and the
// question whether to cancel the game.
class PlayDialog : public GameScreen {
 public:
  PlayDialog(Script& script, std::string_view name) : GameScreen(script, name) {}

 protected:
  // As it opens: the interlude tune, the dialog's look, and the figure stops walking, since
  // arrows released meanwhile never reach the playfield.
  void openOverPlay();
  // Back to play: the click, the section's tune again, this screen closes and the game clock
  // runs on.
  void resumePlay();
};

}  // namespace skarrow
