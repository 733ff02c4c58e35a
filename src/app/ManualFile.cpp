#include "app/ManualFile.h"

#include <system_error>

#include "text/TextTable.h"

namespace skarrow {
namespace {

// What fits on one line of the brief manual's small print.
constexpr std::size_t kLongestLine = 72;

}  // namespace

std::string manualFileName(int language) {
  // A language outside the table names the English manual.
  return "skarrow-manual-" + std::string(skarrow::language(language).code) + ".pdf";
}

std::string manualToOpen(const std::filesystem::path& folder, int language) {
  const std::string name = manualFileName(language);
  if (folder.empty()) return name;
  std::error_code error;
  const std::filesystem::path file = folder / name;
  if (!std::filesystem::is_regular_file(file, error)) return name;
  const std::u8string utf8 = file.u8string();
  const std::string path(utf8.begin(), utf8.end());
  if (path.size() <= kLongestLine) return path;
  // Cut at a separator (plain ASCII) so that no character of a folder's name is split.
  const std::size_t from = path.size() - (kLongestLine - 3);
  const std::size_t cut = path.find_first_of("/\\", from);
  return cut == std::string::npos ? name : "…" + path.substr(cut);
}

}  // namespace skarrow
