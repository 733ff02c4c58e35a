#pragma once
#include <filesystem>
#include <functional>

namespace skarrow {

// A record's bytes reach the disk (fsync, FlushFileBuffers) before its temporary replaces the
// old file: a power cut between the two would otherwise leave an empty or torn file where the
// old one stood. Each system's writeFileAtomically reports its flush here, once it succeeded,
// with the temporary's path, so that a test can see that it happens and when. The game sets no
// watcher.
using FlushWatcher = std::function<void(const std::filesystem::path& temporary)>;
void watchFlushes(FlushWatcher watcher);  // an empty one stops watching
void reportFlush(const std::filesystem::path& temporary);

}  // namespace skarrow
