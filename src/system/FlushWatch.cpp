#include "system/FlushWatch.h"

#include <utility>

namespace skarrow {
namespace {

FlushWatcher& watcher() {
  static FlushWatcher watching;
  return watching;
}

}  // namespace

void watchFlushes(FlushWatcher watching) { watcher() = std::move(watching); }

void reportFlush(const std::filesystem::path& temporary) {
  if (watcher()) watcher()(temporary);
}

}  // namespace skarrow
