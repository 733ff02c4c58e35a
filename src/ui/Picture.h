#pragma once
#include <string>

namespace skarrow::ui {

// A named picture of the game. Only the name and size live here; the platform loads the pixels
// from the picture file of that name when it first draws it.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  bool empty() const { return name.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace skarrow::ui
