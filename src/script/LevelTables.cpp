#include "script/LevelTables.h"

namespace skarrow {
namespace {

// Each grid as the designers keep it: a row per level 1..9, a column per
// section 1..9. The shares are the single-precision values of two decimals.
template <typename T>
using Grid = T[LevelTables::kLevels][LevelTables::kOrdinarySections];

// One row a level, one column a section: kept as laid out.
// clang-format off
constexpr Grid<std::int16_t> kMaxObjects = {
    {90, 97, 102, 109, 116, 121, 128, 134, 139},
    {146, 152, 158, 165, 171, 176, 180, 186, 191},
    {196, 201, 205, 210, 216, 220, 225, 232, 235},
    {241, 242, 243, 246, 249, 249, 252, 255, 256},
    {258, 260, 263, 264, 266, 267, 268, 271, 271},
    {273, 274, 275, 275, 278, 277, 281, 282, 282},
    {284, 282, 280, 281, 279, 278, 276, 276, 274},
    {273, 271, 272, 269, 269, 265, 263, 262, 260},
    {257, 255, 254, 252, 249, 246, 246, 243, 240},
};

constexpr Grid<float> kCubeShare = {
    {0.34f, 0.31f, 0.27f, 0.26f, 0.25f, 0.23f, 0.22f, 0.20f, 0.19f},
    {0.18f, 0.17f, 0.16f, 0.16f, 0.15f, 0.14f, 0.13f, 0.13f, 0.13f},
    {0.12f, 0.11f, 0.11f, 0.10f, 0.10f, 0.10f, 0.09f, 0.09f, 0.09f},
    {0.08f, 0.08f, 0.08f, 0.08f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f},
    {0.07f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.05f, 0.05f, 0.05f},
    {0.05f, 0.05f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f},
    {0.04f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f},
    {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.01f},
    {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.00f, 0.00f, 0.00f, 0.00f},
};

constexpr Grid<float> kPyramidShare = {
    {0.22f, 0.23f, 0.24f, 0.25f, 0.25f, 0.25f, 0.25f, 0.27f, 0.26f},
    {0.28f, 0.27f, 0.28f, 0.28f, 0.27f, 0.29f, 0.30f, 0.29f, 0.29f},
    {0.30f, 0.33f, 0.32f, 0.34f, 0.33f, 0.32f, 0.33f, 0.33f, 0.32f},
    {0.33f, 0.32f, 0.32f, 0.32f, 0.31f, 0.32f, 0.30f, 0.30f, 0.28f},
    {0.28f, 0.28f, 0.27f, 0.27f, 0.26f, 0.26f, 0.26f, 0.25f, 0.25f},
    {0.24f, 0.24f, 0.24f, 0.23f, 0.23f, 0.23f, 0.22f, 0.22f, 0.21f},
    {0.21f, 0.21f, 0.21f, 0.20f, 0.20f, 0.20f, 0.20f, 0.20f, 0.20f},
    {0.19f, 0.19f, 0.19f, 0.19f, 0.19f, 0.18f, 0.18f, 0.18f, 0.18f},
    {0.18f, 0.18f, 0.18f, 0.17f, 0.17f, 0.17f, 0.17f, 0.17f, 0.17f},
};

constexpr Grid<float> kSphereShare = {
    {0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.15f, 0.16f, 0.16f, 0.17f},
    {0.17f, 0.18f, 0.18f, 0.18f, 0.19f, 0.19f, 0.19f, 0.20f, 0.20f},
    {0.20f, 0.21f, 0.21f, 0.21f, 0.22f, 0.22f, 0.22f, 0.22f, 0.23f},
    {0.23f, 0.24f, 0.24f, 0.24f, 0.25f, 0.25f, 0.26f, 0.26f, 0.27f},
    {0.27f, 0.28f, 0.28f, 0.28f, 0.28f, 0.30f, 0.30f, 0.31f, 0.30f},
    {0.30f, 0.32f, 0.32f, 0.33f, 0.32f, 0.33f, 0.34f, 0.33f, 0.35f},
    {0.34f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.34f, 0.34f, 0.34f},
    {0.34f, 0.34f, 0.34f, 0.34f, 0.33f, 0.34f, 0.33f, 0.34f, 0.33f},
    {0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f},
};

constexpr Grid<float> kStarShare = {
    {0.00f, 0.02f, 0.03f, 0.05f, 0.05f, 0.07f, 0.07f, 0.08f, 0.09f},
    {0.10f, 0.10f, 0.11f, 0.11f, 0.12f, 0.12f, 0.13f, 0.13f, 0.14f},
    {0.14f, 0.14f, 0.15f, 0.15f, 0.15f, 0.16f, 0.16f, 0.16f, 0.17f},
    {0.17f, 0.17f, 0.18f, 0.18f, 0.19f, 0.19f, 0.20f, 0.20f, 0.21f},
    {0.21f, 0.22f, 0.22f, 0.22f, 0.23f, 0.23f, 0.24f, 0.24f, 0.24f},
    {0.25f, 0.25f, 0.26f, 0.26f, 0.27f, 0.27f, 0.27f, 0.28f, 0.28f},
    {0.29f, 0.29f, 0.30f, 0.31f, 0.31f, 0.32f, 0.33f, 0.33f, 0.34f},
    {0.36f, 0.35f, 0.35f, 0.36f, 0.37f, 0.39f, 0.40f, 0.39f, 0.41f},
    {0.42f, 0.43f, 0.44f, 0.45f, 0.46f, 0.48f, 0.49f, 0.50f, 0.50f},
};

constexpr Grid<float> kCopperShare = {
    {0.22f, 0.22f, 0.22f, 0.20f, 0.20f, 0.20f, 0.20f, 0.19f, 0.19f},
    {0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.17f, 0.16f, 0.16f, 0.15f},
    {0.14f, 0.13f, 0.13f, 0.12f, 0.12f, 0.12f, 0.11f, 0.11f, 0.10f},
    {0.10f, 0.10f, 0.09f, 0.09f, 0.09f, 0.08f, 0.08f, 0.08f, 0.08f},
    {0.08f, 0.07f, 0.07f, 0.07f, 0.07f, 0.06f, 0.06f, 0.06f, 0.06f},
    {0.06f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.04f},
    {0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.03f, 0.03f, 0.03f, 0.03f},
    {0.03f, 0.03f, 0.03f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f},
    {0.02f, 0.01f, 0.01f, 0.01f, 0.01f, 0.00f, 0.00f, 0.00f, 0.00f},
};

constexpr Grid<float> kSilverShare = {
    {0.11f, 0.10f, 0.11f, 0.10f, 0.09f, 0.09f, 0.09f, 0.09f, 0.09f},
    {0.08f, 0.09f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.07f},
    {0.08f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f},
    {0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f, 0.07f},
    {0.07f, 0.07f, 0.08f, 0.08f, 0.08f, 0.07f, 0.07f, 0.07f, 0.07f},
    {0.07f, 0.06f, 0.06f, 0.06f, 0.06f, 0.05f, 0.05f, 0.05f, 0.05f},
    {0.05f, 0.05f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.03f},
    {0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.02f, 0.02f, 0.02f, 0.02f},
    {0.02f, 0.02f, 0.01f, 0.01f, 0.01f, 0.01f, 0.00f, 0.00f, 0.00f},
};

constexpr Grid<float> kGoldShare = {
    {0.00f, 0.00f, 0.00f, 0.00f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f},
    {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.02f},
    {0.02f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.02f, 0.02f, 0.02f},
    {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f},
    {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.03f},
    {0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f},
    {0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f},
    {0.03f, 0.04f, 0.04f, 0.04f, 0.04f, 0.03f, 0.03f, 0.03f, 0.03f},
    {0.02f, 0.02f, 0.02f, 0.02f, 0.01f, 0.01f, 0.01f, 0.00f, 0.00f},
};
// clang-format on

// The codes of levels 2..9, typed on the code entry screen to start there.
constexpr std::string_view kLevelCodes[] = {"W7QA", "R2TB", "M5XC", "9KFD",
                                            "P4HE", "T8NG", "Z3UJ", "B6YK"};

constexpr int kFirstLevelWithCode = 2;

bool isCell(int section, int level) {
  return section >= 1 && section <= LevelTables::kSections && level >= 1 &&
         level <= LevelTables::kLevels;
}

}  // namespace

ObjectKindBounds::ObjectKindBounds(const SectionObjects& s) {
  const float cube = s.cubeShare;
  const float pyramid = cube + s.pyramidShare;
  const float sphere = pyramid + s.sphereShare;
  const float star = sphere + s.starShare;
  const float gold = 1.0f - s.goldShare;  // the gold coins' lower bound
  const float silver = gold - s.silverShare;
  upper_ = {cube, pyramid, sphere, star, silver, gold, 1.0f};
  const float shares[] = {s.cubeShare,   s.pyramidShare, s.sphereShare, s.starShare,
                          s.copperShare, s.silverShare,  s.goldShare};
  for (size_t kind = 0; kind < possible_.size(); ++kind) possible_[kind] = shares[kind] > 0;
}

std::int16_t ObjectKindBounds::kindFor(float r) const {
  std::int16_t picked = 0;
  for (std::int16_t kind = 0; kind < 7; ++kind) {
    if (!possible_[static_cast<size_t>(kind)]) continue;
    picked = kind;
    if (r <= upper_[static_cast<size_t>(kind)]) break;
  }
  return picked;
}

const SectionObjects& LevelTables::objects(int section, int level) const {
  static constexpr SectionObjects kNoObjects{};
  return isCell(section, level) ? cells[section - 1][level - 1] : kNoObjects;
}

std::string_view LevelTables::levelCode(int level) const {
  if (level < 0 || level > kLevels) return {};
  return levelCodes[level];
}

std::optional<std::int16_t> LevelTables::levelForCode(std::string_view code) const {
  for (int level = kFirstLevelWithCode; level <= kLevels; ++level)
    if (!code.empty() && levelCodes[level] == code) return static_cast<std::int16_t>(level);
  return std::nullopt;
}

void fillLevelTables(LevelTables& tables) {
  for (int level = 1; level <= LevelTables::kLevels; ++level) {
    for (int section = 1; section <= LevelTables::kOrdinarySections; ++section) {
      const int l = level - 1, s = section - 1;
      tables.cells[s][l] = {kMaxObjects[l][s],  kCubeShare[l][s], kPyramidShare[l][s],
                            kSphereShare[l][s], kStarShare[l][s], kCopperShare[l][s],
                            kSilverShare[l][s], kGoldShare[l][s]};
    }
  }
  for (int level = kFirstLevelWithCode; level <= LevelTables::kLevels; ++level)
    tables.levelCodes[level] = kLevelCodes[level - kFirstLevelWithCode];
}

}  // namespace skarrow
