#include "records/RecordCheck.h"

#include "records/AtomicFile.h"
#include "records/BestPlayers.h"
#include "records/DataFolder.h"
#include "records/DisplayModeFile.h"
#include "records/ReplayFile.h"
#include "records/ReplayFolder.h"
#include "records/SavedGame.h"
#include "records/Settings.h"

namespace skarrow {
namespace {

// The display choice is read leniently (anything unknown means full screen), so any small
// readable file is one the game takes.
constexpr std::size_t kLargestDisplayFile = 256;

// "Replays/Last1.replay" -> "Last1.replay"; empty for a name outside the replays' folder.
std::string_view replayName(std::string_view name) {
  if (name.size() <= kReplaysFolder.size() || !name.starts_with(kReplaysFolder) ||
      name[kReplaysFolder.size()] != '/')
    return {};
  return name.substr(kReplaysFolder.size() + 1);
}

bool isReplayRecord(std::string_view name) {
  const std::string_view replay = replayName(name);
  return !replay.empty() && isKeptReplayName(replay);
}

}  // namespace

std::size_t largestRecordFile(std::string_view name) {
  return isReplayRecord(name) ? kLargestReplayFile : kLargestRecordFile;
}

bool isRecordName(std::string_view name) {
  return isReplayRecord(name) || name == kSettingsFile || name == kBestPlayersFile ||
         isSavedGameFileName(name) || name == kDisplayModeFileName || name == kControlsFile;
}

RecordVerdict checkRecordFile(std::string_view name, const std::filesystem::path& file) {
  if (!isRecordName(name)) return RecordVerdict::Foreign;
  if (name == kSettingsFile) {
    // A missing or unreadable file reads as Missing: the game would ask for the language again.
    switch (readSettingsFile(file).state) {
      case SettingsFileState::Ok:
        return RecordVerdict::Good;
      case SettingsFileState::OtherVersion:
        return RecordVerdict::OtherVersion;
      case SettingsFileState::Missing:
        return RecordVerdict::Damaged;
    }
  }
  if (name == kBestPlayersFile)
    return readBestPlayersFile(file).state == BestPlayersFileState::Ok ? RecordVerdict::Good
                                                                       : RecordVerdict::Damaged;
  if (isSavedGameFileName(name)) {
    switch (readSavedGameFile(file).state) {
      case SavedGameFileState::Ok:
        return RecordVerdict::Good;
      case SavedGameFileState::WrongVersion:
        return RecordVerdict::OtherVersion;
      case SavedGameFileState::Damaged:
        return RecordVerdict::Damaged;
    }
  }
  if (isReplayRecord(name)) {
    switch (readReplayFile(file).state) {
      case ReplayFileState::Ok:
        return RecordVerdict::Good;
      case ReplayFileState::Foreign:
        return RecordVerdict::Foreign;
      case ReplayFileState::OtherVersion:
        return RecordVerdict::OtherVersion;
      case ReplayFileState::Damaged:
        return RecordVerdict::Damaged;
    }
  }
  if (name == kDisplayModeFileName)
    return readWholeFile(file, kLargestDisplayFile) ? RecordVerdict::Good : RecordVerdict::Damaged;
  // The controls are read line by line, each that is not understood keeping its default.
  if (name == kControlsFile)
    return readWholeFile(file) ? RecordVerdict::Good : RecordVerdict::Damaged;
  return RecordVerdict::Foreign;
}

}  // namespace skarrow
