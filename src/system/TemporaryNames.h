#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace skarrow {

// A temporary's name for a write of `fileName`: ".<name>." and six random letters or digits.
inline constexpr std::string_view kTemporarySuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kTemporarySuffixLength = 6;
std::string temporaryNameFor(std::string_view fileName);

// True when `entryName` is a temporary that a write of `fileName` makes.
bool isTemporaryOf(std::string_view entryName, std::string_view fileName);

}  // namespace skarrow
