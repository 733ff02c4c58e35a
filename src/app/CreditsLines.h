#pragma once
#include <functional>
#include <string>
#include <vector>

namespace skarrow {

// One of the credits' 70 lines: where it stands in the scroll (before the band's start shift),
// its size, and its text.
struct CreditsLine {
  int index;  // the label lblTxt(index)
  float left, top, width, height;
  float points;
  std::string text;
};

inline constexpr int kCreditsLineCount = 70;

// Every line, in the order they come up; `text` turns a text number into the current language.
std::vector<CreditsLine> creditsLines(const std::function<std::string(int)>& text);

}  // namespace skarrow
