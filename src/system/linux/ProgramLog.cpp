// Linux's, and the browser's (whose error output is the page's console).
#include "system/System.h"

namespace skarrow {

// The error output stays where it is: the terminal, or the desktop's journal.
void keepProgramLogIn(const std::filesystem::path&) {}

}  // namespace skarrow
