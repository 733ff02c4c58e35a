#pragma once
#include <filesystem>

namespace skarrow::platform {

// Where what the program says on its error output goes. A Linux game keeps it on the terminal or
// in the desktop's journal; a Windows game has no console, so it goes to `skarrow.log` in the
// records folder (each run adds a line with its start, then what it says), begun anew once it
// has grown past a quarter of a megabyte.
// (platform/posix/ and platform/windows/ProgramLog.cpp)
void keepProgramLogIn(const std::filesystem::path& recordsFolder);

// The log file's name in the records folder, where there is one.
inline constexpr const char* kProgramLogName = "skarrow.log";

}  // namespace skarrow::platform
