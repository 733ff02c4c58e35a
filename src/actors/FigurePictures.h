#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace skarrow {

// The figure's pictures for each facing (0 north, 1 north-east, ... 7 north-west).
enum class FigurePose { Standing, Walking1, Walking2, Firing };

inline std::string_view figurePicture(std::int16_t facing, FigurePose pose) {
  static constexpr std::array<std::array<std::string_view, 4>, 8> kPictures = {{
      {"PlayerNorth0", "PlayerNorth1", "PlayerNorth2", "PlayerNorthFire"},
      {"PlayerNorthEast0", "PlayerNorthEast1", "PlayerNorthEast2", "PlayerNorthEastFire"},
      {"PlayerEast0", "PlayerEast1", "PlayerEast2", "PlayerEastFire"},
      {"PlayerSouthEast0", "PlayerSouthEast1", "PlayerSouthEast2", "PlayerSouthEastFire"},
      {"PlayerSouth0", "PlayerSouth1", "PlayerSouth2", "PlayerSouthFire"},
      {"PlayerSouthWest0", "PlayerSouthWest1", "PlayerSouthWest2", "PlayerSouthWestFire"},
      {"PlayerWest0", "PlayerWest1", "PlayerWest2", "PlayerWestFire"},
      {"PlayerNorthWest0", "PlayerNorthWest1", "PlayerNorthWest2", "PlayerNorthWestFire"},
  }};
  return kPictures[static_cast<std::size_t>(facing & 7)][static_cast<std::size_t>(pose)];
}

}  // namespace skarrow
