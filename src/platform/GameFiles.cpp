#include "platform/GameFiles.h"

#include <system_error>

namespace skarrow::platform {
namespace {

bool hasPictures(const std::filesystem::path& folder) {
  // With an error code passed, a missing or unreadable folder counts as having no pictures instead
  // of throwing.
  std::error_code ignored;
  return std::filesystem::is_directory(folder / "pictures", ignored);
}

}  // namespace

GameFiles findGameFiles(const std::filesystem::path& programFolder,
                        const std::filesystem::path& installedShare) {
  GameFiles beside{programFolder, programFolder, programFolder / "Data" / "Sound", false};
  if (hasPictures(programFolder) || installedShare.empty()) return beside;
  const std::filesystem::path shared = (programFolder / installedShare).lexically_normal();
  if (!hasPictures(shared)) return beside;
  return {programFolder, shared, shared / "sound", true};
}

DataFolders dataFoldersFor(const GameFiles& files, const std::filesystem::path& userFolder) {
  if (files.installed) return chooseInstalledDataFolders(files.sounds, userFolder);
  return chooseDataFolders(files.program, userFolder);
}

}  // namespace skarrow::platform
