#pragma once
#include <ctime>
#include <string>

namespace skarrow::platform {

// The file name of a screenshot taken at `local` time: `skarrow-2026-05-01-14-03-22.png`; the
// second and later shots of the same second get `-2`, `-3`, ... before the extension. (Shots go
// to the system's userPicturesFolder, system/System.h.)
std::string screenshotName(const std::tm& local, int count = 1);

}  // namespace skarrow::platform
