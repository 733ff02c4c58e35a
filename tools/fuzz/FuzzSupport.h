#pragma once
// What every fuzz target shares: a scratch file to hand the readers that read from a path, and a
// check that stops the run loudly, so libFuzzer keeps the input that broke a promise of a reader.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace skarrow::fuzz {

// A folder of this process's own, in memory where the machine offers it, removed at exit.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/skarrow-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(scratchFolder(), e);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// The bytes as the file `name` in the scratch folder.
inline std::filesystem::path fileHolding(std::string_view name, std::string_view bytes) {
  const std::filesystem::path file = scratchFolder() / std::string(name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

[[noreturn]] inline void broken(const char* what, const char* where, int line) {
  std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", where, line, what);
  std::abort();
}

}  // namespace skarrow::fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::skarrow::fuzz::broken(#condition, __FILE__, __LINE__))
