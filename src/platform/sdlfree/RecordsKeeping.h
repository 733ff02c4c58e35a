#pragma once

#include "platform/SystemPlatform.h"  // onRecordsNotKept
