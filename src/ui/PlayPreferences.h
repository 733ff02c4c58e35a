#pragma once
#include <array>
#include <cstddef>

namespace skarrow::ui {

// How the player likes play to look and the pad to read, apart from which key does what. Each
// one is a yes-or-no kept in the Controls record and offered in the Controls dialog.
struct PlayPreferences {
  // A and B change places everywhere: the pad's East presses and South backs out.
  bool swapAB = false;
  // Flashes drawn gently: the zap as a soft tint, the logo still, the energy bar pulsing.
  bool gentleFlashes = false;

  bool operator==(const PlayPreferences&) const = default;
};

// One preference as the record writes it and the dialog offers it: the line's name in the file,
// the field, the dialog's item and text, its default, and whether resetting the keys brings the
// default back (no: whoever needs the gentle look keeps it when the keys are reset). A new
// preference is a field above and a row here, plus its text.
struct PreferenceRow {
  const char* fileName;
  bool PlayPreferences::*field;
  const char* item;
  int text;
  bool byDefault;
  bool reset;
};

inline constexpr std::array<PreferenceRow, 2> kPreferenceRows = {{
    {"Swap A and B", &PlayPreferences::swapAB, "lblSwp", 7320, false, false},
    {"Gentle flashes", &PlayPreferences::gentleFlashes, "lblGnt", 7330, false, false},
}};
inline constexpr std::size_t kPreferences = kPreferenceRows.size();

}  // namespace skarrow::ui
