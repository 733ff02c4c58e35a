#pragma once
#include <SDL_video.h>

#include "platform/SystemPlatform.h"  // setWindowIcon, pointerScale: what the window takes from the system
