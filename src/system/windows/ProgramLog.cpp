#include <cstdio>
#include <system_error>

#include "system/System.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace skarrow {
namespace {

constexpr std::uintmax_t kLongestLog = 256 * 1024;

}  // namespace

void keepProgramLogIn(const std::filesystem::path& recordsFolder) {
  const std::filesystem::path log = recordsFolder / kProgramLogName;
  std::error_code error;
  const bool anew = std::filesystem::file_size(log, error) > kLongestLog && !error;
  if (!_wfreopen(log.c_str(), anew ? L"w" : L"a", stderr)) return;
  std::setvbuf(stderr, nullptr, _IONBF, 0);  // every line on disk at once, also before a crash
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::fprintf(stderr, "Skarrow started %04u-%02u-%02u %02u:%02u:%02u\n", now.wYear, now.wMonth,
               now.wDay, now.wHour, now.wMinute, now.wSecond);
}

}  // namespace skarrow
