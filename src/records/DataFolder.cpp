#include "records/DataFolder.h"

#include <algorithm>
#include <system_error>

#include "records/AtomicFile.h"
#include "records/DisplayModeFile.h"

namespace skarrow {
namespace {

constexpr std::string_view kWriteProbe = ".write-probe";

// Permissions alone do not tell (read-only mounts, root, network shares), so
// the folder is tried the way the records will use it: an atomic write.
bool canWriteRecordsIn(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  const std::filesystem::path probe = folder / kWriteProbe;
  if (!writeFileAtomically(probe, "")) return false;
  std::filesystem::remove(probe, error);
  return true;
}

// A kill during a save (of a record, the controls or the window-or-full-screen choice) leaves its
// temporary, and one between the probe's write and its removal leaves the probe. Both are the
// game's own names; nothing else in the folder is touched.
void removeLeftovers(const std::filesystem::path& folder) {
  std::array<std::string_view, kRecordFiles.size() + 3> written{};
  std::copy(kRecordFiles.begin(), kRecordFiles.end(), written.begin());
  written[kRecordFiles.size()] = kDisplayModeFileName;
  written[kRecordFiles.size() + 1] = kControlsFile;
  written.back() = kWriteProbe;
  removeLeftoverTemporaries(folder, written);
  std::error_code error;
  const std::filesystem::path probe = folder / kWriteProbe;
  if (std::filesystem::symlink_status(probe, error).type() == std::filesystem::file_type::regular)
    std::filesystem::remove(probe, error);
}

}  // namespace

DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const UserFolderLookup& lookUpUserFolder) {
  const std::filesystem::path installed = programFolder / "Data";
  DataFolders folders{installed, installed / "Sound", true, {}};
  if (canWriteRecordsIn(installed)) {
    removeLeftovers(installed);
    return folders;
  }
  const std::filesystem::path userFolder =
      lookUpUserFolder ? lookUpUserFolder() : std::filesystem::path();
  if (!userFolder.empty() && canWriteRecordsIn(userFolder / "Data")) {
    folders.records = userFolder / "Data";
    folders.installedRecords = installed;
    removeLeftovers(folders.records);
    return folders;
  }
  folders.recordsWritable =
      false;  // the records stay beside the program; writes will report failure
  return folders;
}

DataFolders chooseDataFolders(const std::filesystem::path& programFolder,
                              const std::filesystem::path& userFolder) {
  return chooseDataFolders(programFolder, [&userFolder] { return userFolder; });
}

std::filesystem::path recordToWrite(const DataFolders& folders, std::string_view name) {
  return folders.records / name;
}

std::filesystem::path recordToRead(const DataFolders& folders, std::string_view name) {
  const std::filesystem::path written = recordToWrite(folders, name);
  if (folders.installedRecords.empty()) return written;
  std::error_code error;
  if (std::filesystem::symlink_status(written, error).type() !=
      std::filesystem::file_type::not_found)
    return written;
  return folders.installedRecords / name;
}

DataFolders chooseInstalledDataFolders(const std::filesystem::path& soundsFolder,
                                       const std::filesystem::path& userFolder) {
  if (!userFolder.empty()) {
    const std::filesystem::path records = userFolder / "Data";
    const bool writable = canWriteRecordsIn(records);
    if (writable) removeLeftovers(records);
    return {records, soundsFolder, writable, {}};
  }
  // Without a home folder nothing can be kept. A place that can never be a folder makes every
  // read find nothing and every write fail (and say so), instead of writing into the game.
  return {"/dev/null/Data", soundsFolder, false, {}};
}

}  // namespace skarrow
