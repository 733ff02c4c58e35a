#include "game/FigurePictures.h"

#include <array>
#include <string_view>

#include "ui/Gallery.h"

namespace skarrow {
namespace {

constexpr int kFacings = 8;
constexpr int kPoses = 4;
using PictureTable = std::array<std::array<ui::Picture, kPoses>, kFacings>;

PictureTable lookUpPictures() {
  static constexpr std::array<std::array<std::string_view, kPoses>, kFacings> kNames = {{
      {"PlayerNorth0", "PlayerNorth1", "PlayerNorth2", "PlayerNorthFire"},
      {"PlayerNorthEast0", "PlayerNorthEast1", "PlayerNorthEast2", "PlayerNorthEastFire"},
      {"PlayerEast0", "PlayerEast1", "PlayerEast2", "PlayerEastFire"},
      {"PlayerSouthEast0", "PlayerSouthEast1", "PlayerSouthEast2", "PlayerSouthEastFire"},
      {"PlayerSouth0", "PlayerSouth1", "PlayerSouth2", "PlayerSouthFire"},
      {"PlayerSouthWest0", "PlayerSouthWest1", "PlayerSouthWest2", "PlayerSouthWestFire"},
      {"PlayerWest0", "PlayerWest1", "PlayerWest2", "PlayerWestFire"},
      {"PlayerNorthWest0", "PlayerNorthWest1", "PlayerNorthWest2", "PlayerNorthWestFire"},
  }};
  PictureTable table;
  for (int f = 0; f < kFacings; ++f)
    for (int p = 0; p < kPoses; ++p) table[f][p] = ui::Gallery::get(kNames[f][p]);
  return table;
}

}  // namespace

const ui::Picture& figurePicture(std::int16_t facing, FigurePose pose) {
  static const PictureTable table = lookUpPictures();
  // `facing` is always 0..7; the mask keeps a stray value on the table all the same.
  return table[facing & (kFacings - 1)][static_cast<int>(pose)];
}

}  // namespace skarrow
