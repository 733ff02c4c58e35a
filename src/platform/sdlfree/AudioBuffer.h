#pragma once

#include "platform/SystemPlatform.h"  // audioBufferFrames
