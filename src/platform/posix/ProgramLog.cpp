#include "platform/ProgramLog.h"

namespace skarrow::platform {

// The error output stays where it is: the terminal, or the desktop's journal.
void keepProgramLogIn(const std::filesystem::path&) {}

}  // namespace skarrow::platform
