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

}  // namespace

std::string loadText(int base, int language) {
  const TextEntry* entry = findEntry(base);
  if (entry == nullptr) return {};
  // An unknown language can only come from a hand-edited settings file; English keeps it playable.
  if (language < 0 || language >= kLanguageCount) language = 0;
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

}  // namespace skarrow
