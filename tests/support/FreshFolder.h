#pragma once
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skarrow::testing {

// A new, empty folder "<prefix>-<random>" under the system's temporary folder (mkdtemp's job,
// which Windows lacks). Throws when none can be made.
inline std::filesystem::path makeFreshFolder(std::string_view prefix) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        base / (std::string(prefix) + "-" + std::to_string(random() % 1000000000000ULL));
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  throw std::runtime_error("cannot create a temporary folder");
}

}  // namespace skarrow::testing
