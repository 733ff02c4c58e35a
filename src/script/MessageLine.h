#pragma once
#include <string>

namespace skarrow {

class Script;

// Puts `text` on the main menu's message line for five seconds (creating the menu if need be); an
// error is red with a dark red shadow and sounds the error effect. A new message replaces the old
// one at once and gets its own five seconds.
void showMessage(Script& script, const std::string& text, bool error);

// News that can come at any moment (a screenshot saved, a record not kept): on the menu's message
// line while the menu shows, else in the brief notice the platform draws over the screens, which
// changes nothing of the game.
void tellPlayer(Script& script, const std::string& text, bool error);

}  // namespace skarrow
