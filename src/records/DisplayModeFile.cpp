#include "records/DisplayModeFile.h"

#include <optional>
#include <string>
#include <vector>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

constexpr const char* kWindow = "Window";
constexpr const char* kFullScreen = "FullScreen";
constexpr const char* kClassic = "Classic";
constexpr const char* kSmooth = "Smooth";
constexpr std::string_view kVersion = "Version=";
constexpr std::size_t kVersionLine = 2;

// The file's lines without their line ends or trailing blanks: a hand-edited file may end its
// lines in any way, and blank lines count for nothing. None when the file is missing.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  const std::optional<std::string> text = readWholeFile(file, 256);
  if (!text) return lines;
  std::string::size_type begin = text->find_first_not_of("\r\n");
  while (begin != std::string::npos) {
    const std::string::size_type end = text->find_first_of("\r\n", begin);
    std::string line = text->substr(begin, end == std::string::npos ? end : end - begin);
    const std::string::size_type last = line.find_last_not_of(" \t");
    line.erase(last == std::string::npos ? 0 : last + 1);
    lines.push_back(std::move(line));
    begin = end == std::string::npos ? end : text->find_first_not_of("\r\n", end);
  }
  return lines;
}

std::string lineOf(const std::filesystem::path& file, std::size_t index) {
  const std::vector<std::string> lines = linesOf(file);
  return index < lines.size() ? lines[index] : std::string();
}

// The version a file's third line gives; 1 for a file without one.
int versionOf(const std::vector<std::string>& lines) {
  if (lines.size() <= kVersionLine || !lines[kVersionLine].starts_with(kVersion)) return 1;
  const std::string digits = lines[kVersionLine].substr(kVersion.size());
  if (digits.empty() || digits.size() > 6 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return 1;
  return std::stoi(digits);
}

}  // namespace

DisplayMode readDisplayModeFile(const std::filesystem::path& file) {
  return lineOf(file, 0) == kWindow ? DisplayMode::Window : DisplayMode::FullScreen;
}

MotionMode readMotionModeFile(const std::filesystem::path& file) {
  return lineOf(file, 1) == kClassic ? MotionMode::Classic : MotionMode::Smooth;
}

int displayRecordVersion(const std::filesystem::path& file) { return versionOf(linesOf(file)); }

// A file a newer version wrote keeps its version and the lines after it, which only it knows.
bool writeDisplayModeFile(const std::filesystem::path& file, DisplayMode mode, MotionMode motion) {
  const std::vector<std::string> old = linesOf(file);
  const int oldVersion = versionOf(old);
  const bool newer = oldVersion > kDisplayRecordVersion;
  std::string text = std::string(mode == DisplayMode::Window ? kWindow : kFullScreen) + "\r\n";
  text += std::string(motion == MotionMode::Classic ? kClassic : kSmooth) + "\r\n";
  text +=
      std::string(kVersion) + std::to_string(newer ? oldVersion : kDisplayRecordVersion) + "\r\n";
  if (newer)
    for (std::size_t i = kVersionLine + 1; i < old.size(); ++i) text += old[i] + "\r\n";
  return writeFileAtomically(file, text);
}

}  // namespace skarrow
