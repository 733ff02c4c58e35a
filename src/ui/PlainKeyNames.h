#pragma once
#include "ui/KeyNames.h"

namespace skarrow::ui {

// Names for the game's own key codes without asking a system, spelt as the desktop's are
// ("Up", "Space", "Return", "Keypad 8"): the names a game without a platform stores and shows.
class PlainKeyNames : public KeyNames {
 public:
  std::string nameOf(int key) const override;
  int keyNamed(std::string_view name) const override;
};

}  // namespace skarrow::ui
