#pragma once
#include <filesystem>
#include <string>

#include "records/ReplayFile.h"

namespace skarrow {

class Script;

// Plays a replay on the real screens, from the menu, as the game went: its start, its input at
// its times, the status panel as it was. While it plays: Space, P, the pad's A or Start pause;
// F, +, the right arrow or the pad's right shoulder go faster (x2, x4, x16, back to x1); N or the
// left shoulder skips to the next section; Esc, the pad's B, a click or a tap leave. Nothing of
// the records changes: no best-players entry, no saved game, no settings are written, and the
// game's state comes back as it was when watching ends. False (and nothing changes) when the
// replay cannot be played.
bool watchReplay(Script& script, const Replay& replay);

// A replay file (the last game, a best-players row's, one dropped on the window or imported):
// played, or refused with a clear message on the message line and nothing changed.
void watchReplayFile(Script& script, const std::filesystem::path& file);

// The message for a replay that is refused (empty for a good one).
std::string refusalOf(const Script& script, ReplayFileState state);

}  // namespace skarrow
