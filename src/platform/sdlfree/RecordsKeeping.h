#pragma once
#include <functional>
#include <string>
#include <vector>

namespace skarrow::platform {

// A record the game wrote may still be lost afterwards: the browser keeps the records folder in
// its own storage, copied out after each write, and that copy can fail (storage full, private
// mode). `tell` hears, on the game's thread, the file names of the records such a failure left
// unkept, so the game can say so as it does when the write itself fails. A program with a window
// of its own has kept a record once the write returned, and never tells.
using RecordsNotKept = std::function<void(const std::vector<std::string>& names)>;
void onRecordsNotKept(RecordsNotKept tell);

}  // namespace skarrow::platform
