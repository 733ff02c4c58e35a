#pragma once

#include <span>
#include <string_view>

namespace skarrow::text_data {

// One language: its code (its catalogue src/text/po/<code>.po) and its own name, whose "&" marks
// the letter that chooses it.
struct LanguageRow {
  std::string_view code;
  std::string_view ownName;
};

// One entry of the text table: its base number, its text in each language (indexed by language;
// the English where a language has none of its own) and whether each language has its own.
struct TextEntry {
  int base;
  const std::string_view* texts;
  const bool* translated;
};

// Written at build time from the catalogues (tools/text/generate_text_table.py): the languages in
// the order of their numbers, English first, and every entry sorted by base.
std::span<const LanguageRow> languageRows();
std::span<const TextEntry> textEntries();

}  // namespace skarrow::text_data
