#pragma once
#include <SDL_video.h>

#include <filesystem>

namespace skarrow::platform {

// What the game's window takes from the system it runs on (platform/linux/SystemLook.cpp, Linux's
// and the browser's; platform/windows/SystemLook.cpp).

// The window's icon: `Icon.png` where the window would otherwise have none; on Windows the
// program's own icon (all its sizes, from its resources, which SDL gives its windows) stays.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesFolder);
// How much larger than its own pixels the system draws its pointers on the window's display: the
// hand pointer is drawn as large. 1 where the system keeps pointers at one size.
float pointerScale(SDL_Window* window);

}  // namespace skarrow::platform
