#include "system/TemporaryNames.h"

#include <random>

namespace skarrow {

std::string temporaryNameFor(std::string_view fileName) {
  // One generator per thread: screenshots are written on a thread of their own.
  thread_local std::mt19937 random{std::random_device{}()};
  std::string name = "." + std::string(fileName) + ".";
  for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
    name += kTemporarySuffixLetters[random() % kTemporarySuffixLetters.size()];
  return name;
}

bool isTemporaryOf(std::string_view entryName, std::string_view fileName) {
  if (entryName.size() != fileName.size() + 2 + kTemporarySuffixLength) return false;
  if (!entryName.starts_with('.') || entryName.substr(1, fileName.size()) != fileName ||
      entryName[fileName.size() + 1] != '.')
    return false;
  return entryName.substr(fileName.size() + 2).find_first_not_of(kTemporarySuffixLetters) ==
         std::string_view::npos;
}

}  // namespace skarrow
