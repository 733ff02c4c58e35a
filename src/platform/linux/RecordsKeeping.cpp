// Linux's and Windows': a record is kept once its write returned.
#include "platform/sdlfree/RecordsKeeping.h"

namespace skarrow::platform {

// The write itself flushed the record to the disk (system/*/FileReplace.cpp): nothing is kept
// later that could fail.
void onRecordsNotKept(RecordsNotKept) {}

}  // namespace skarrow::platform
