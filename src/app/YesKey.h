#pragma once
#include "ui/KeyCodes.h"

namespace skarrow {

// The letter that says "yes" on the dialogs in each language: Y, J(a), S(ì).
constexpr int yesLetter(int language) {
  switch (language) {
    case 1:
      return ui::keys::letter('J');
    case 2:
      return ui::keys::letter('S');
    default:
      return ui::keys::letter('Y');
  }
}

}  // namespace skarrow
