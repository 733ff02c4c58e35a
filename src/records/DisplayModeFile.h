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
// mode; a second line "Classic" asks for classic motion (no second line: smooth).
inline constexpr const char* kDisplayModeFileName = "Display";

// Full screen when the file is missing, unreadable or its first line says anything else.
DisplayMode readDisplayModeFile(const std::filesystem::path& file);
// Smooth unless the file's second line says "Classic".
MotionMode readMotionModeFile(const std::filesystem::path& file);
// Atomic; false (the old file untouched) when it cannot be written. Classic motion adds its line.
bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode,
                          MotionMode motion = MotionMode::Smooth);

}  // namespace skarrow
