#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarrow {

// The game's languages, numbered in the order of src/text/languages.tsv: 0 English, 1 German,
// 2 Italian. The number is what the settings file keeps.
struct Language {
  std::string_view code;     // "en", "de", "it": the catalogue's name and the manual's
  std::string_view ownName;  // the language's name in itself, "&" before the letter that chooses it
};
int languageCount();
// The language numbered `language`; English for a number outside the table.
const Language& language(int language);
// The language's own name as it is shown, without its access mark.
std::string shownOwnName(int language);
// The numbers of the languages as the chooser and the settings list them: by their own names.
std::vector<int> languagesByOwnName();

// The text numbered base + language. A language outside the table (a hand-edited settings file)
// shows English, and so does a text that a language has not translated yet; a base that is not in
// the table gives an empty string (never a crash).
// Texts are UTF-8 and keep the label markup: "&" before an access letter, "&&" for a shown "&".
std::string loadText(int base, int language);

// True when `base` is one of the table's bases.
bool isTextBase(int base);

// Every base in ascending order.
const std::vector<int>& textBases();

// The bases whose text `language` has not translated (it shows the English): for a translator.
// Texts empty in English need no translation.
std::vector<int> untranslatedTexts(int language);

}  // namespace skarrow
