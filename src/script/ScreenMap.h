#pragma once
#include <string_view>

#include "ui/Geometry.h"

namespace skarrow {

// Where a screen stands on the desktop.
enum class Placement {
  Centred,      // in the middle of the desktop
  CodeEntry,    // menu left + 384, menu top + 416
  CreditsBand,  // the lower half of the menu: menu left, menu top + 384
};

// How the screens that open it show it.
enum class Showing { Modal, Modeless, Never };

// One row of the map of screens: every screen of the game, its size, its place, how it is shown
// and whether it stands in the task bar (with the title "Skarrow").
struct ScreenEntry {
  std::string_view name;
  int width, height;
  Placement placement;
  Showing showing;
  bool inTaskbar;
};

// The row of a screen by its name (`frmMnu`, `BlackScreen`, ...); a screen missing from the map
// is a programming error caught by the tests.
const ScreenEntry& screenEntry(std::string_view name);
// The top-left corner of a screen of this row on the logical desktop.
ui::Point placeOnDesktop(const ScreenEntry& entry);

}  // namespace skarrow
