#include "text/TextTable.h"

#include <algorithm>

#include "text/TextTableData.h"

namespace skarrow {
namespace {

using text_data::TextEntry;

const TextEntry* findEntry(int base) {
  const auto entries = text_data::textEntries();
  // The plain algorithm: the browser build's standard library has no ranges version of it.
  const auto it = std::lower_bound(entries.begin(), entries.end(), base,
                                   [](const TextEntry& e, int b) { return e.base < b; });
  return (it != entries.end() && it->base == base) ? &*it : nullptr;
}

bool known(int language) { return language >= 0 && language < languageCount(); }

const std::vector<Language>& allLanguages() {
  static const std::vector<Language> all = [] {
    std::vector<Language> out;
    for (const text_data::LanguageRow& row : text_data::languageRows())
      out.push_back({row.code, row.ownName});
    return out;
  }();
  return all;
}

}  // namespace

int languageCount() { return static_cast<int>(text_data::languageRows().size()); }

const Language& language(int language) {
  return allLanguages()[static_cast<size_t>(known(language) ? language : 0)];
}

std::string shownOwnName(int number) {
  std::string name(language(number).ownName);
  name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
  return name;
}

std::vector<int> languagesByOwnName() {
  std::vector<int> order;
  for (int i = 0; i < languageCount(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return shownOwnName(a) < shownOwnName(b); });
  return order;
}

std::string loadText(int base, int language) {
  const TextEntry* entry = findEntry(base);
  if (entry == nullptr) return {};
  // An unknown language can only come from a hand-edited settings file; English keeps it playable.
  if (!known(language)) language = 0;
  return std::string(entry->texts[language]);
}

bool isTextBase(int base) { return findEntry(base) != nullptr; }

const std::vector<int>& textBases() {
  static const std::vector<int> bases = [] {
    std::vector<int> all;
    for (const TextEntry& entry : text_data::textEntries()) all.push_back(entry.base);
    return all;
  }();
  return bases;
}

std::vector<int> untranslatedTexts(int language) {
  std::vector<int> missing;
  if (!known(language) || language == 0) return missing;
  for (const TextEntry& entry : text_data::textEntries())
    if (!entry.translated[language] && !entry.texts[0].empty()) missing.push_back(entry.base);
  return missing;
}

}  // namespace skarrow
