#include "platform/TextLayout.h"

namespace skarrow::platform {
namespace {

// Skips the continuation bytes, so "é" (C3 A9) at 0 ends at 2. It moves at least one byte even on
// malformed text, which keeps the loops that call it finite; `i` must be inside `s`.
size_t nextCharEnd(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The longest start of `rest` (at least one character) no wider than `maxWidth`.
size_t fitCharacters(std::string_view rest, int maxWidth, const MeasureLine& width) {
  // The first character is taken unmeasured: without that, a width narrower than one glyph would
  // leave wrapParagraph looping for ever.
  size_t fit = nextCharEnd(rest, 0);
  while (fit < rest.size()) {
    size_t end = nextCharEnd(rest, fit);
    if (width(rest.substr(0, end)) > maxWidth) break;
    fit = end;
  }
  return fit;
}

void wrapParagraph(std::string_view text, size_t begin, size_t end, int maxWidth,
                   const MeasureLine& width, std::vector<TextLine>& out) {
  size_t start = begin;
  for (;;) {
    std::string_view rest = text.substr(start, end - start);
    int restWidth = width(rest);
    // An empty paragraph leaves here too, as a line of length 0, which keeps blank lines in the
    // block.
    if (maxWidth <= 0 || restWidth <= maxWidth) {
      out.push_back({start, rest.size(), restWidth});
      return;
    }
    // The last break between words that still fits.
    size_t lineEnd = 0;
    int lineWidth = 0;
    for (size_t i = 1; i < rest.size(); ++i) {
      // Only the first space of a run is a break, so no line ends in spaces. With 10 per character
      // and a limit of 30, "ab cd" breaks at 2 and gives "ab" and "cd".
      if (rest[i] != ' ' || rest[i - 1] == ' ') continue;
      int w = width(rest.substr(0, i));
      if (w > maxWidth) break;
      lineEnd = i;
      lineWidth = w;
    }
    if (lineEnd == 0) {
      lineEnd = fitCharacters(rest, maxWidth, width);
      lineWidth = width(rest.substr(0, lineEnd));
    }
    out.push_back({start, lineEnd, lineWidth});
    start += lineEnd;
    while (start < end && text[start] == ' ') ++start;
    // Spaces at the very end are dropped without adding an empty line.
    if (start >= end) return;
  }
}

}  // namespace

std::vector<TextLine> layoutLines(std::string_view text, int maxWidth, const MeasureLine& width) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  for (;;) {
    size_t brk = text.find_first_of("\r\n", begin);
    size_t end = brk == std::string_view::npos ? text.size() : brk;
    wrapParagraph(text, begin, end, maxWidth, width, lines);
    if (brk == std::string_view::npos) break;
    // CR LF counts as one break: in "a\r\nb" the next paragraph begins at 3. A break at the very
    // end yields a last empty line.
    begin = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace skarrow::platform
