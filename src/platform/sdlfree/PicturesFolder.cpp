#include "platform/sdlfree/PicturesFolder.h"

#include <cstdio>

namespace skarrow::platform {

std::string screenshotName(const std::tm& local, int count) {
  char name[64];
  std::snprintf(name, sizeof name, "skarrow-%04d-%02d-%02d-%02d-%02d-%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string file = name;
  if (count > 1) file += "-" + std::to_string(count);
  return file + ".png";
}

}  // namespace skarrow::platform
