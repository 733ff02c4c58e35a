#include "records/DataFolder.h"

#include <system_error>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

// Permissions alone do not tell (read-only mounts, root, network shares), so
// the folder is tried the way the records will use it: an atomic write.
bool canWriteRecordsIn(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  const std::filesystem::path probe = folder / ".write-probe";
  if (!writeFileAtomically(probe, "")) return false;
  std::filesystem::remove(probe, error);
  return true;
}

}  // namespace

DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const std::filesystem::path& userFolder) {
  const std::filesystem::path installed = programFolder / "Data";
  DataFolders folders{installed, installed / "Sound", true};
  if (canWriteRecordsIn(installed)) return folders;
  if (!userFolder.empty() && canWriteRecordsIn(userFolder / "Data")) {
    folders.records = userFolder / "Data";
    return folders;
  }
  folders.recordsWritable = false;  // the records stay beside the program; writes will report failure
  return folders;
}

DataFolders chooseInstalledDataFolders(const std::filesystem::path& soundsFolder,
                                       const std::filesystem::path& userFolder) {
  if (!userFolder.empty()) {
    const std::filesystem::path records = userFolder / "Data";
    return {records, soundsFolder, canWriteRecordsIn(records)};
  }
  // Without a home folder nothing can be kept. A place that can never be a folder makes every
  // read find nothing and every write fail (and say so), instead of writing into the game.
  return {"/dev/null/Data", soundsFolder, false};
}

}  // namespace skarrow
