#pragma once
#include <initializer_list>
#include <string>

#include "ui/PlayControls.h"

namespace skarrow {

class Script;

// Texts that name a key or a button of play, following the player's controls.

// `text` with "%1" (and "%2") put in.
std::string filledIn(std::string text, const std::string& first, const std::string& second = {});
// A key's name for the player: Space, Enter and the arrows in the player's language, every
// other key as the system calls it.
std::string shownKeyName(const Script& script, int key);
// The name of the key bound to `action`, likewise.
std::string keyName(const Script& script, ui::PlayAction action);
// The name of a pad button as the pad in use shows it (A and B swapped or not).
std::string buttonName(const Script& script, ui::PadButton button);
// The same for a layout `swapAB`, the d-pad's directions in the player's language.
std::string shownButtonName(const Script& script, ui::PadButton button, bool swapAB);
// The game's own name of keys of play (`ownText`: "Cursor keys", "Space") while `actions` have
// their default keys, else the names of the keys bound to them, " / " between.
std::string keysHint(const Script& script, int ownText,
                     std::initializer_list<ui::PlayAction> actions);
// The game's own line ("Hit space bar ...", `spaceText`) while Space goes on, else the same
// line naming the key the player bound (`boundText`).
std::string continueHint(const Script& script, int spaceText, int boundText);

}  // namespace skarrow
