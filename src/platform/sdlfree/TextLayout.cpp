#include "platform/sdlfree/TextLayout.h"

namespace skarrow::platform {
namespace {

size_t nextCharEnd(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The longest start of `rest` (at least one character) no wider than `maxWidth`.
size_t fitCharacters(std::string_view rest, int maxWidth, const MeasureLine& width) {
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
    if (maxWidth <= 0 || restWidth <= maxWidth) {
      out.push_back({start, rest.size(), restWidth});
      return;
    }
    // The last break between words that still fits.
    size_t lineEnd = 0;
    int lineWidth = 0;
    for (size_t i = 1; i < rest.size(); ++i) {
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
    if (start >= end) return;
  }
}

// The code point that starts at `i`, as far as its bytes tell (0 for a stray byte).
char32_t codePointAt(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  const unsigned lead = byte(i);
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) return ((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F);
  if ((lead & 0xF0) == 0xE0)
    return ((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
  if ((lead & 0xF8) == 0xF0)
    return ((lead & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
           (byte(i + 3) & 0x3F);
  return 0;
}

// Characters that belong to the one before them: combining marks, joiners, variation selectors.
bool attachesToThePrevious(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200B && c <= 0x200D) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

std::string lettersApart(std::string_view utf8) {
  static constexpr std::string_view kNonJoiner = "\u200C";
  std::string out;
  out.reserve(utf8.size() * 2);
  bool afterLetter = false;
  for (size_t i = 0; i < utf8.size();) {
    const size_t end = nextCharEnd(utf8, i);
    const char32_t c = codePointAt(utf8, i);
    const bool space = c == ' ' || c == '\t' || c == 0xA0;
    if (afterLetter && !space && !attachesToThePrevious(c)) out += kNonJoiner;
    out += utf8.substr(i, end - i);
    afterLetter = !space;
    i = end;
  }
  return out;
}

std::vector<TextLine> layoutLines(std::string_view text, int maxWidth, const MeasureLine& width) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  for (;;) {
    size_t brk = text.find_first_of("\r\n", begin);
    size_t end = brk == std::string_view::npos ? text.size() : brk;
    wrapParagraph(text, begin, end, maxWidth, width, lines);
    if (brk == std::string_view::npos) break;
    begin = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace skarrow::platform
