#pragma once

#include <filesystem>
#include <span>
#include <string_view>

// The system's atomic replace and whole-file read, and the temporaries' names they use.
#include "system/System.h"
#include "system/TemporaryNames.h"

namespace skarrow {

// A write cut short by a kill or a power cut leaves its temporary behind.
// Removes, in `folder`, the plain files that are temporaries of `fileNames`
// and nothing else; returns how many.
int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              std::span<const std::string_view> fileNames);

}  // namespace skarrow
