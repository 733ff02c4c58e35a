#include "app/ReplayKeeping.h"

#include "app/ReplayWatching.h"
#include "records/ReplayFolder.h"
#include "script/MessageLine.h"
#include "script/Script.h"
#include "system/Utf8Path.h"

namespace skarrow {

constexpr int kReplayNotKeptText = 33010;

void keepReplaysBesideRecords(Script& script) {
  // A replay dropped on the window plays from the menu; during a game it is passed over.
  script.app.onFileDropped = [&script](const std::string& file) {
    if (!script.replays.recording() && !script.app.watching())
      watchReplayFile(script, pathFromUtf8(file));
  };
  script.replays.keep = [&script, told = false](const Replay& replay, int rank) mutable {
    if (!script.folders().recordsWritable) return;
    const auto folder = script.recordToWrite(kReplaysFolder);
    bool kept = keepLastGame(folder, replay);
    if (rank > 0) kept = keepBestRow(folder, rank, replay) && kept;
    if (kept || told) return;
    told = true;  // once: a full disk stays full for every game after
    tellPlayer(script, script.loadText(kReplayNotKeptText), true);
  };
}

}  // namespace skarrow
