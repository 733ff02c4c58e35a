#include "platform/FontFiles.h"

namespace skarrow::platform {

// A page sees no font files of the system: the game's own files draw every face.
SystemFontFolders systemFontFolders() { return {}; }

}  // namespace skarrow::platform
