#pragma once

#include <filesystem>

namespace skarrow {

// How the player last chose to see the game: filling the display, or in a window.
enum class DisplayMode { FullScreen, Window };

// The small file of the player's display choice in the records folder, kept apart from the
// settings so that the settings file stays as it is. One word on one line.
inline constexpr const char* kDisplayModeFileName = "Display";

// Full screen when the file is missing, unreadable or says anything else.
DisplayMode readDisplayModeFile(const std::filesystem::path& file);
// Atomic; false (the old file untouched) when it cannot be written.
bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode);

}  // namespace skarrow
