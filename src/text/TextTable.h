#pragma once

#include <string>
#include <vector>

namespace skarrow {

// The number of languages and their numbers: 0 English, 1 German, 2 Italian.
inline constexpr int kLanguageCount = 3;

// The text numbered base + language. A language outside 0..2 (a hand-edited settings file) shows
// English; a base that is not in the table gives an empty string (never a crash).
// Texts are UTF-8 and keep the label markup: "&" before an access letter, "&&" for a shown "&".
std::string loadText(int base, int language);

// True when `base` is one of the table's 122 bases.
bool isTextBase(int base);

// Every base in ascending order (122 of them).
const std::vector<int>& textBases();

}  // namespace skarrow
