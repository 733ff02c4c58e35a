#pragma once
#include <vector>

namespace skarrow {

// Where the language chooser and the settings place each language, in the order of their own
// names. With three languages the places are the screens' own: the chooser's tops 96, 128 and
// 160, the settings' lefts 32, 104 and 176 (57 wide); more languages share the same room evenly.
struct LanguagePlace {
  int language;
  float at;     // the chooser: the top; the settings: the left
  float width;  // the settings' option width (the chooser's choices size themselves)
};
std::vector<LanguagePlace> chooserRows();
std::vector<LanguagePlace> settingsColumns();
// The same for languages in the given order, top (left) first.
std::vector<LanguagePlace> chooserRows(const std::vector<int>& order);
std::vector<LanguagePlace> settingsColumns(const std::vector<int>& order);

}  // namespace skarrow
