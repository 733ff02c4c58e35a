#pragma once

namespace skarrow {

class Script;

// Keeps every game that ends in the Data folder's Replays (records/ReplayFolder.h): as the last
// game, and as its best-players row's game when it entered the list. A replay that cannot be
// written is said once on the message line; no other record is touched.
void keepReplaysBesideRecords(Script& script);

}  // namespace skarrow
