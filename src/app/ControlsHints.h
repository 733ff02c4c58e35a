#pragma once
#include <string>

#include "ui/PlayControls.h"

namespace skarrow {

class Script;

// Texts that name a key or a button of play, following the player's controls.

// `text` with "%1" (and "%2") put in.
std::string filledIn(std::string text, const std::string& first, const std::string& second = {});
// The name of the key bound to `action`, as the system calls it.
std::string keyName(const Script& script, ui::PlayAction action);
// The name of a pad button as the pad in use shows it (A and B swapped or not).
std::string buttonName(const Script& script, ui::PadButton button);
// The game's own line ("Hit space bar ...", `spaceText`) while Space goes on, else the same
// line naming the key the player bound (`boundText`).
std::string continueHint(const Script& script, int spaceText, int boundText);

}  // namespace skarrow
