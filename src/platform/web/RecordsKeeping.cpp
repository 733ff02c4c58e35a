#include "platform/sdlfree/RecordsKeeping.h"

#include <emscripten.h>

#include <cstdio>
#include <sstream>
#include <utility>

#include "records/RecordCheck.h"

namespace skarrow::platform {
namespace {

RecordsNotKept& listener() {
  static RecordsNotKept tell;
  return tell;
}

}  // namespace

void onRecordsNotKept(RecordsNotKept tell) { listener() = std::move(tell); }

}  // namespace skarrow::platform

// Called by the page (tools/web/records.js) between two frames when copying the records out to
// the browser's storage failed: the names, separated by spaces, of the records written since the
// last copy that succeeded.
extern "C" EMSCRIPTEN_KEEPALIVE void skarrow_records_not_kept(const char* names) {
  std::fprintf(stderr, "Skarrow: records not kept: %s\n", names ? names : "");
  std::vector<std::string> list;
  std::istringstream words(names ? names : "");
  for (std::string name; words >> name;) list.push_back(name);
  if (!list.empty() && skarrow::platform::listener()) skarrow::platform::listener()(list);
}

// Called by the page (tools/web/records-transfer.js) for each record of a file the player
// imports, written for the check to a folder of its own: what the game makes of it, as
// skarrow::RecordVerdict (0 good, 1 foreign, 2 another version, 3 damaged). Here, in the file
// the program always links, so that the linker keeps it.
extern "C" EMSCRIPTEN_KEEPALIVE int skarrow_check_record(const char* name, const char* file) {
  if (!name || !file) return static_cast<int>(skarrow::RecordVerdict::Foreign);
  return static_cast<int>(skarrow::checkRecordFile(name, file));
}

// Called by the page for each file of an imported zip before anything is unpacked: 1 when the
// game keeps a record under that name (its path in the Data folder: "Settings",
// "Replays/Best1.replay"), 0 for the files passed over (a log, sounds, notes).
extern "C" EMSCRIPTEN_KEEPALIVE int skarrow_is_record_name(const char* name) {
  return name && skarrow::isRecordName(name) ? 1 : 0;
}

// Called by the page for each record of an imported zip before it is unpacked: the most bytes
// the game reads of that record (a replay's far more than the others').
extern "C" EMSCRIPTEN_KEEPALIVE double skarrow_largest_record(const char* name) {
  return static_cast<double>(skarrow::largestRecordFile(name ? name : ""));
}
