#pragma once
// How the window starts drawing on each kind of system (platform/linux/GraphicsDevice.cpp,
// Linux's and Windows'; platform/web/GraphicsDevice.cpp). Whether a graphics device is there at
// all is the system's own question (system/System.h: graphicsDevicePresent).
#include <SDL_rect.h>

namespace skarrow::platform {

// Whether the window's first renderer is already the accelerated one. A program with a window of
// its own starts in software, as a small dialog needs no GL context, and takes the accelerated
// one with the first full-screen layout; a browser's canvas keeps the kind of drawing context it
// was first given, so a start in software would shut WebGL out for good.
bool acceleratedFromTheStart();

// Whether the window draws at the device's own pixels where a point is several of them (a
// high-density screen): the browser's canvas does, so the page shows it sharp; a program with
// a window of its own keeps the system's scaling.
bool drawsAtDevicePixels();

// The display the game's window is laid out on, given what SDL says of it. A browser's screen
// turns with the phone or tablet while SDL keeps the size it had at the start, so there the
// page's screen as it is now stands for it.
SDL_Rect displayNow(SDL_Rect sdlBounds);

}  // namespace skarrow::platform
