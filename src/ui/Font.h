#pragma once
#include <cmath>

namespace skarrow::ui {

// The game's four type faces; the platform maps each to a font file.
enum class FontFace { Title, Body, Command, Heavy };

struct FontSpec {
  FontFace face = FontFace::Body;
  float points = 9.75f;
  bool bold = true;
  bool italic = false;

  // Points are measured at 96 dpi: 8.25 pt is 11 px, 12 pt is 16 px, 18 pt is 24 px.
  int pixelSize() const { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace skarrow::ui
