#include "records/DisplayModeFile.h"

#include <optional>
#include <string>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

constexpr const char* kWindow = "Window";
constexpr const char* kFullScreen = "FullScreen";
constexpr const char* kClassic = "Classic";

// Line `index` (from 0) of the file, without its line end or trailing blanks: a hand-edited
// file may end its lines in any way. Empty when the file or the line is missing.
std::string lineOf(const std::filesystem::path& file, int index) {
  std::optional<std::string> text = readWholeFile(file, 256);
  if (!text) return {};
  std::string::size_type begin = 0;
  for (int i = 0; i < index; ++i) {
    begin = text->find_first_of("\r\n", begin);
    if (begin == std::string::npos) return {};
    begin = text->find_first_not_of("\r\n", begin);  // blank lines between count for nothing
    if (begin == std::string::npos) return {};
  }
  std::string line = text->substr(begin, text->find_first_of("\r\n", begin) - begin);
  const std::string::size_type end = line.find_last_not_of(" \t");
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

}  // namespace

DisplayMode readDisplayModeFile(const std::filesystem::path& file) {
  return lineOf(file, 0) == kWindow ? DisplayMode::Window : DisplayMode::FullScreen;
}

MotionMode readMotionModeFile(const std::filesystem::path& file) {
  return lineOf(file, 1) == kClassic ? MotionMode::Classic : MotionMode::Smooth;
}

bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode, MotionMode motion) {
  std::string text = std::string(mode == DisplayMode::Window ? kWindow : kFullScreen) + "\r\n";
  if (motion == MotionMode::Classic) text += std::string(kClassic) + "\r\n";
  return writeFileAtomically(file, text);
}

}  // namespace skarrow
