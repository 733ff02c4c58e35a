#include "system/System.h"

namespace skarrow {

// A page sees no font files of the system: the game's own files draw every face.
SystemFontFolders systemFontFolders() { return {}; }

}  // namespace skarrow
