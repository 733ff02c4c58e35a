#pragma once

#include <array>
#include <span>
#include <string_view>

#include "text/TextTable.h"

namespace skarrow::text_data {

// One entry of the text table: its base number and its text in each language, indexed by language.
struct TextEntry {
  int base;
  std::array<std::string_view, kLanguageCount> texts;
};

// All entries, sorted by base (checked when the table is compiled).
std::span<const TextEntry> textEntries();

}  // namespace skarrow::text_data
