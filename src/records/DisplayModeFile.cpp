#include "records/DisplayModeFile.h"

#include <optional>
#include <string>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

constexpr const char* kWindow = "Window";
constexpr const char* kFullScreen = "FullScreen";

}  // namespace

DisplayMode readDisplayModeFile(const std::filesystem::path& file) {
  std::optional<std::string> text = readWholeFile(file, 256);
  if (!text) return DisplayMode::FullScreen;
  // A hand-edited file may end with any line end or trailing blanks.
  const std::string::size_type end = text->find_last_not_of(" \t\r\n");
  text->erase(end == std::string::npos ? 0 : end + 1);
  return *text == kWindow ? DisplayMode::Window : DisplayMode::FullScreen;
}

bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode) {
  const std::string line =
      std::string(mode == DisplayMode::Window ? kWindow : kFullScreen) + "\r\n";
  return writeFileAtomically(file, line);
}

}  // namespace skarrow
