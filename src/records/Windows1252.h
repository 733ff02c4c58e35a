#pragma once

#include <string>
#include <string_view>

namespace skarrow {

// The record files keep their texts as Windows-1252 bytes, one byte per
// character; the rest of the game works in UTF-8. These two conversions are
// the only place where the two meet.

// Every byte maps to one character. The five bytes that Windows-1252 leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same number, as Windows does, so a read and a write give the same bytes.
std::string utf8FromWindows1252(std::string_view bytes);

// Characters without a Windows-1252 byte, and bytes that are not valid UTF-8,
// become '?'.
std::string windows1252FromUtf8(std::string_view utf8);

}  // namespace skarrow
