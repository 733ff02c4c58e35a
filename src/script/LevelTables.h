#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skarrow {

// How many objects one section may hold and which kinds they are. The kinds
// are those of `objectKind`: 0 cube, 1 pyramid, 2 sphere, 3 star, 4 copper,
// 5 silver, 6 gold coin. In sections 1..9 the seven shares add up to 1.
struct SectionObjects {
  std::int16_t maxObjects = 0;
  float cubeShare = 0;
  float pyramidShare = 0;
  float sphereShare = 0;
  float starShare = 0;
  float copperShare = 0;
  float silverShare = 0;
  float goldShare = 0;
};

// Which kind of object a draw r in [0, 1) picks in one section. The shares of cube, pyramid,
// sphere and star are stacked up from 0 and those of gold, silver and copper coins down from 1,
// all in single precision; a draw on a bound belongs to the kind below it. The two stacks meet at
// the stars' upper bound, which is also the copper coins' lower bound: in single precision the
// sums from the two ends miss each other by a hair in many sections, and a draw in between must
// still pick a kind. A kind whose share is 0 is never picked, not even by a draw of exactly 0.
class ObjectKindBounds {
 public:
  explicit ObjectKindBounds(const SectionObjects& shares);
  std::int16_t kindFor(float r) const;

 private:
  std::array<float, 7> upper_{};    // the upper bound of each kind; gold's is 1
  std::array<bool, 7> possible_{};  // the share is not 0
};

// The difficulty curve of the game: written once by fillLevelTables before
// the first game, read by the section setup and the code entry.
struct LevelTables {
  static constexpr int kSections = 10;  // section 10 is the final one and holds no objects
  static constexpr int kOrdinarySections = 9;
  static constexpr int kLevels = 9;

  std::array<std::array<SectionObjects, kLevels>, kSections> cells{};  // [section - 1][level - 1]
  std::array<std::string, kLevels + 1> levelCodes{};                   // [level]; none for level 1

  // A cell outside sections 1..10 or levels 1..9 reads as all zero.
  const SectionObjects& objects(int section, int level) const;
  // The four-character code of levels 2..9; empty for any other level.
  std::string_view levelCode(int level) const;
  // The level whose code this is, if any.
  std::optional<std::int16_t> levelForCode(std::string_view code) const;
};

// Writes the object tables of sections 1..9 of every level and the level
// codes; section 10 keeps its zeros.
void fillLevelTables(LevelTables& tables);

}  // namespace skarrow
