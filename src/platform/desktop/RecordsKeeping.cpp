#include "platform/RecordsKeeping.h"

namespace skarrow::platform {

// The write itself flushed the record to the disk (records/*/FileReplace.cpp): nothing is kept
// later that could fail.
void onRecordsNotKept(RecordsNotKept) {}

}  // namespace skarrow::platform
