#include "app/LanguageRows.h"

#include <algorithm>

#include "text/TextTable.h"

namespace skarrow {
namespace {

// The chooser's choices stand between these tops.
constexpr float kFirstTop = 96, kLastTop = 160;
// The settings' language box (16 to 249) holds its options around its middle, 72 apart while
// they fit; more share the box's inside (18 to 247), up to 57 wide each.
constexpr float kBoxMiddle = 132.5f, kWidestStep = 72, kRoom = 229, kOptionWidth = 57;

}  // namespace

std::vector<LanguagePlace> chooserRows() { return chooserRows(languagesByOwnName()); }
std::vector<LanguagePlace> settingsColumns() { return settingsColumns(languagesByOwnName()); }

std::vector<LanguagePlace> chooserRows(const std::vector<int>& order) {
  const auto n = static_cast<float>(order.size());
  std::vector<LanguagePlace> places;
  for (size_t i = 0; i < order.size(); ++i) {
    const float top = n < 2 ? (kFirstTop + kLastTop) / 2
                            : kFirstTop + static_cast<float>(i) * (kLastTop - kFirstTop) / (n - 1);
    places.push_back({order[i], top, 0});
  }
  return places;
}

std::vector<LanguagePlace> settingsColumns(const std::vector<int>& order) {
  const auto n = static_cast<float>(order.size());
  const float step = std::min(kWidestStep, kRoom / n);
  const float width = std::min(kOptionWidth, step);
  std::vector<LanguagePlace> places;
  for (size_t i = 0; i < order.size(); ++i) {
    const float middle = kBoxMiddle + (static_cast<float>(i) - (n - 1) / 2) * step;
    places.push_back({order[i], middle - width / 2, width});
  }
  return places;
}

}  // namespace skarrow
