#pragma once
#include <cstddef>

namespace skarrow::ui {

// Rows of one height one under the other, from the top of the first: a table of a dialog grows
// by a row without moving every number below it by hand.
struct RowStack {
  float top = 0;
  float step = 0;
  constexpr float at(std::size_t row) const { return top + step * static_cast<float>(row); }
  // Where `rows` rows end.
  constexpr float end(std::size_t rows) const { return at(rows); }
};

}  // namespace skarrow::ui
