#pragma once
#include <string>
#include <string_view>

namespace skarrow::ui {

// A label text with its markup resolved: "&&" shows one "&"; a single "&" is not shown and marks
// the next character as the access letter, drawn underlined.
struct AccessText {
  std::string shown;
  int underlineStart = -1;  // byte offset of the access letter in `shown`, -1 if none
  int underlineLength = 0;  // its length in bytes (UTF-8)
  char32_t letter = 0;      // the access letter in upper case (ASCII letters only), 0 if none
};

AccessText parseAccessText(std::string_view text);

}  // namespace skarrow::ui
