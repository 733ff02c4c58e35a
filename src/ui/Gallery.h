#pragma once
#include <string_view>
#include <vector>

#include "ui/Picture.h"

namespace skarrow::ui {

// The store of every picture the game shows, by name. Pictures are handles: code copies them onto
// image items, picture boxes and screen backgrounds; the platform draws the file of that name.
class Gallery {
 public:
  // The named picture, or an empty one for a name the game does not have.
  static Picture get(std::string_view name);
  // Frame 0..26 of the title logo (`LogoAnim(index)`); empty outside that range.
  static Picture logo(int index);
  // Every picture of the game, for tools and tests.
  static const std::vector<Picture>& all();
};

}  // namespace skarrow::ui
