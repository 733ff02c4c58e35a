#pragma once
#include <SDL_events.h>

#include "platform/SystemPlatform.h"  // waitForInput
