#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skarrow::platform {

// One line of a text block: a byte range of the text and its drawn width.
struct TextLine {
  size_t start = 0;
  size_t length = 0;
  int width = 0;
};

using MeasureLine = std::function<int(std::string_view)>;

// Splits a text into lines at its line breaks (LF, CR LF or CR) and, when `maxWidth` is above 0,
// between words so that no line is wider than `maxWidth`; a single word wider than that is broken
// between characters. The spaces at a wrap are dropped. Always at least one line.
std::vector<TextLine> layoutLines(std::string_view text, int maxWidth, const MeasureLine& width);

// The text with a zero-width non-joiner between every two characters that are neither spaces nor
// a combining mark and its letter, so that shaping forms none of the font's ligatures ("oe" stays
// two letters) while kerning still applies. The non-joiner itself draws nothing.
std::string lettersApart(std::string_view utf8);

}  // namespace skarrow::platform
