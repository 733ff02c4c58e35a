#include "ui/Gallery.h"

#include <array>
#include <string>
#include <unordered_map>

namespace skarrow::ui {
namespace {

constexpr std::array<const char*, 8> kDirections = {"North", "NorthEast", "East", "SouthEast",
                                                    "South", "SouthWest", "West", "NorthWest"};

struct LogoSize {
  int w, h;
};

// The tests run in ascending order, so each "<=" covers what the ones above left over: 1 to 10, 15
// to 20, 21 to 25. The last line serves frame 26.
LogoSize logoSize(int index) {
  if (index == 0) return {736, 238};
  if (index <= 10) return {736, 239};
  if (index == 11) return {736, 273};
  if (index == 12) return {790, 282};
  if (index == 13) return {836, 282};
  if (index == 14) return {882, 282};
  if (index <= 20) return {882, 292};
  if (index <= 25) return {1024, 768};
  return {1024, 384};
}

std::vector<Picture> buildAll() {
  std::vector<Picture> all;
  auto add = [&all](std::string name, int w, int h) { all.push_back({std::move(name), w, h}); };
  for (const char* suffix : {"0", "1", "2", "Fire"})
    for (const char* dir : kDirections) add(std::string("Player") + dir + suffix, 32, 32);
  for (const char* name : {"Vorlak0", "Vorlak1", "Vorlak2", "Exit0", "Exit1"}) add(name, 32, 32);
  add("Key", 32, 16);
  for (const char* name :
       {"Cube", "Pyramid", "Sphere", "Star", "CopperCoin", "SilverCoin", "GoldCoin"})
    add(name, 16, 16);
  for (int i = 0; i <= 26; ++i) {
    LogoSize s = logoSize(i);
    add("LogoAnim" + std::to_string(i), s.w, s.h);
  }
  add("BackgroundSmall", 256, 192);
  add("BackgroundBig", 512, 384);
  // Pictures that belong to single screens rather than to the store proper.
  for (const char* name :
       {"FieldKey", "Surprise", "Treasure", "ZapFlash", "RedCross", "Clock", "Lebkuchenherz"})
    add(name, 16, 16);
  for (const char* name :
       {"ShopEnergy", "ShopReloadingTime", "ShopRange", "ShopPower", "ShopEfficiency", "ShopZap"})
    add(name, 128, 96);
  add("StatusPanel", 1024, 128);
  add("WebLogo", 122, 37);
  add("HandPointer", 32, 32);
  add("HiddenPicture", 1024, 768);
  add("Icon", 64, 64);
  return all;
}

}  // namespace

const std::vector<Picture>& Gallery::all() {
  static const std::vector<Picture> pictures = buildAll();
  return pictures;
}

Picture Gallery::get(std::string_view name) {
  // Sprites change pictures every game tick, so look names up by hash rather than by scanning.
  static const std::unordered_map<std::string_view, const Picture*> byName = [] {
    std::unordered_map<std::string_view, const Picture*> map;
    // Keys and values point into the vector behind all(), so it must never change once built. For
    // a name entered twice, emplace keeps the first.
    for (const Picture& p : all()) map.emplace(p.name, &p);
    return map;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? Picture{} : *it->second;
}

Picture Gallery::logo(int index) {
  if (index < 0 || index > 26) return {};
  return get("LogoAnim" + std::to_string(index));
}

}  // namespace skarrow::ui
