/*
 * Joins direction and suffix into gallery names to fill a table on the first request, then answers
 * every request by indexing that table.
 */
#include "actors/PlayerPictures.h"

#include <array>
#include <string>

#include "ui/Gallery.h"

namespace skarrow {
namespace {

constexpr int kDirections = 8;
constexpr int kPoses = 4;
using PictureTable = std::array<std::array<ui::Picture, kPoses>, kDirections>;

PictureTable lookUpPictures() {
  // Indexed by facing, so the order must stay clockwise from north.
  static constexpr std::array<const char*, kDirections> directions = {
      "North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest"};
  // Indexed by PlayerPose, so the order must follow the enum: facing 2 with Firing gives
  // "PlayerEastFire".
  static constexpr std::array<const char*, kPoses> suffixes = {"0", "1", "2", "Fire"};
  PictureTable table;
  for (int d = 0; d < kDirections; ++d)
    for (int p = 0; p < kPoses; ++p)
      table[d][p] = ui::Gallery::get(std::string("Player") + directions[d] + suffixes[p]);
  return table;
}

}  // namespace

const ui::Picture& playerPicture(int facing, PlayerPose pose) {
  static const PictureTable table = lookUpPictures();
  // `facing` is always 0..7; the mask keeps a stray value on the table all the same.
  return table[facing & (kDirections - 1)][static_cast<int>(pose)];
}

}  // namespace skarrow
