#pragma once
#include <cstdint>

#include "records/BestPlayers.h"

namespace skarrow {

class Script;

// Loads the list into `script.bestPlayers`. A missing file is written as the empty list without a
// word; a damaged or unreadable one is rebuilt empty and the player is told on the message line.
// Where the empty list cannot be written (a folder in the file's place), the player is told that
// the list is kept in memory only.
void readBestPlayers(Script& script);

// Today's date from the wall clock, for a new entry.
EntryDate today();

// Puts a finished game into the list at `rank` (1..10) and rewrites the file. Should the file
// not be writable, the player is told in red; the list in memory still holds the entry until the
// program ends.
void insertBestPlayer(Script& script, std::int16_t rank, const NewBestPlayer& entry);

}  // namespace skarrow
