/*
 * Resolves label markup in one left-to-right pass over the UTF-8 bytes, building the drawn text
 * and the byte range to underline.
 */
#include "ui/AccessText.h"

namespace skarrow::ui {
namespace {

int utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

AccessText parseAccessText(std::string_view text) {
  AccessText out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '&') {
      out.shown += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '&') {
      out.shown += '&';
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || out.underlineStart >= 0) continue;  // a trailing or second "&"
    int len = utf8Length(static_cast<unsigned char>(text[i + 1]));
    // The marked character is copied only by the next pass, so the current size of `shown` is its
    // offset: "A&bc" gives "Abc", start 1, length 1, letter 'B'.
    out.underlineStart = static_cast<int>(out.shown.size());
    out.underlineLength = len;
    char next = text[i + 1];
    if (next >= 'a' && next <= 'z') next = static_cast<char>(next - 'a' + 'A');
    if (next >= 'A' && next <= 'Z') out.letter = static_cast<char32_t>(next);
  }
  return out;
}

}  // namespace skarrow::ui
