#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace skarrow::testing {

// Makes `file` `size` bytes long, its new bytes zeros, by writing its last byte. Not
// std::filesystem::resize_file: on Windows that goes through the C runtime's ftruncate64, whose
// free-space check walks every volume of the machine and, under wine with other programs
// running, now and then fails ("File too large") or crashes.
inline void growFile(const std::filesystem::path& file, std::uintmax_t size) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(size - 1));
  out.put('\0');
}

}  // namespace skarrow::testing
