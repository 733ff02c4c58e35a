#include <cstdio>

#include "system/System.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace skarrow {

void reportStartFailure(const std::string& reason) {
  const std::string text = "Skarrow cannot start: " + reason;
  // Seen when the game was started from a console or its output is kept.
  std::fprintf(stderr, "%s\n", text.c_str());
  // Windows' own message box needs no window and no video, which is what failed; the reason
  // (SDL's words, UTF-8) goes to it as a wide string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(length > 0 ? length : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  MessageBoxW(nullptr, wide.c_str(), L"Skarrow", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace skarrow
