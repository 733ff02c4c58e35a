#include "system/System.h"

namespace skarrow {

// Debian's folders: DejaVu comes with nearly every desktop, "Arial Black" with the core fonts
// package (ttf-mscorefonts-installer).
SystemFontFolders systemFontFolders() {
  return {"/usr/share/fonts/truetype/msttcorefonts", "/usr/share/fonts/truetype/dejavu"};
}

}  // namespace skarrow
