#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace skarrow {

// Paths meet SDL and the game's texts as UTF-8. A path made from a plain std::string would read
// it in the system's narrow code page on Windows, so a folder named with accents would be lost;
// these go through char8_t, which every system reads as UTF-8.
inline std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

inline std::filesystem::path pathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace skarrow
