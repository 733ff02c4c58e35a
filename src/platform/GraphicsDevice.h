#pragma once
#include <SDL_rect.h>

#include "platform/SystemPlatform.h"  // acceleratedFromTheStart, drawsAtDevicePixels, displayNow
