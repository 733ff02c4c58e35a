#include "platform/sdlfree/GameFiles.h"

#include <system_error>

namespace skarrow::platform {
namespace {

bool hasPictures(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder / "pictures", ignored);
}

}  // namespace

GameFiles findGameFiles(const std::filesystem::path& programFolder,
                        const std::filesystem::path& installedShare,
                        const std::filesystem::path& installedDocs) {
  GameFiles beside{programFolder, programFolder, programFolder / "Data" / "Sound",
                   programFolder / "manual", false};
  if (hasPictures(programFolder) || installedShare.empty()) return beside;
  const std::filesystem::path shared = (programFolder / installedShare).lexically_normal();
  if (!hasPictures(shared)) return beside;
  const std::filesystem::path manual =
      installedDocs.empty() ? beside.manual : (programFolder / installedDocs).lexically_normal();
  return {programFolder, shared, shared / "sound", manual, true};
}

DataFolders dataFoldersFor(const GameFiles& files, const UserFolderLookup& userFolder) {
  if (files.installed)
    return chooseInstalledDataFolders(files.sounds, userFolder ? userFolder() : "");
  return chooseDataFolders(files.program, userFolder);
}

DataFolders dataFoldersFor(const GameFiles& files, const std::filesystem::path& userFolder) {
  return dataFoldersFor(files, [&userFolder] { return userFolder; });
}

}  // namespace skarrow::platform
