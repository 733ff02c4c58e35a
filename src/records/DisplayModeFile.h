#pragma once

#include <filesystem>

namespace skarrow {

// How the player last chose to see the game: filling the display, or in a window.
enum class DisplayMode { FullScreen, Window };

// How moving things are drawn. Smooth: on their way between the game's ticks, at the display's
// rate. Classic: the screen changes only at the ticks, as the game always did.
enum class MotionMode { Smooth, Classic };

// The small file of the player's display choice in the records folder, kept apart from the
// settings so that the settings file stays as it is. One word on the first line, the display
// mode; the second "Classic" for classic motion (anything else, or no second line: smooth); the
// third "Version=<n>", the version of this format (none: 1). A later version adds its lines
// after the version line, where older games never look.
inline constexpr const char* kDisplayModeFileName = "Display";
inline constexpr int kDisplayRecordVersion = 1;

// Full screen when the file is missing, unreadable or its first line says anything else.
DisplayMode readDisplayModeFile(const std::filesystem::path& file);
// Smooth unless the file's second line says "Classic".
MotionMode readMotionModeFile(const std::filesystem::path& file);
// The version of the format the file is written in.
int displayRecordVersion(const std::filesystem::path& file);
// Atomic; false (the old file untouched) when it cannot be written. A file of a newer version
// keeps its version and its lines after the version line.
bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode,
                          MotionMode motion = MotionMode::Smooth);

}  // namespace skarrow
