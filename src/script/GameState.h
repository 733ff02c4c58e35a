#pragma once
#include <array>
#include <cstdint>

namespace skarrow {

// The game as a whole: what survives from section to section and what a saved game keeps, in
// the order a saved game stores it.
struct GameState {
  std::int16_t level = 1;    // 1..9; 10 only once the ninth level is completed
  std::int16_t section = 0;  // 0 before the first section of a level, 1..9, 10 the final one
  std::int32_t score = 0;
  std::int16_t money = 1000;
  std::int16_t kills = 0;
  float energy = 100;              // 0..100; the game is over when it is no longer above 0
  std::int16_t power = 3;          // at most 99
  std::int16_t efficiency = 3;     // at most 99
  std::int16_t range = 160;        // pixels, at most 999
  std::int16_t reloadTime = 2500;  // milliseconds, down to 0
  std::int16_t zaps = 0;           // at most 99

  bool operator==(const GameState&) const = default;
};

inline constexpr int kVorlakSlots = 50;
inline constexpr int kObjectSlots = 284;
inline constexpr int kInsectSlots = 100;

// Object kinds, as `objectKind` holds them; each shows the picture of the same name.
enum ObjectKind : std::int16_t {
  kCube,
  kPyramid,
  kSphere,
  kStar,
  kCopperCoin,
  kSilverCoin,
  kGoldCoin
};

// The section in play: set up afresh at every section, changed by every tick.
struct PlayState {
  std::int16_t savingPlace = 0;  // 1..9, 0 while the game has none
  // Wider than the game's 16 bits: the final section has no time limit, and a count that
  // wrapped after 22 minutes would stall the reloading weapon and the animations.
  std::int32_t tickCount = 0;
  std::int32_t timeLeft = 0;  // seconds
  float speed = 0;            // pixels per tick, 0..10
  std::int16_t facing = 0;    // 0 north, 1 north-east, ... 7 north-west
  bool arrowUp = false, arrowRight = false, arrowDown = false, arrowLeft = false;
  bool weaponReloading = false;
  std::int32_t lastShotTick = 0;  // as wide as tickCount
  float shotAngle = 0;
  std::int16_t vorlakCount = 0;  // slots 0..vorlakCount-1 are used
  std::int16_t sectionSize = 0;
  float difficulty = 0;
  std::int16_t objectCount = 0;  // slots 0..objectCount-1 are used
  bool keyFound = false;
  bool bonusSection = false;
  std::int32_t exitBonus = 0;
  std::int16_t vorlakFrame = 0;
  std::int16_t walkFrame = 0;
  std::int16_t popupStep = 0;
  std::int16_t messageStep = 0;
  std::int16_t currentMusic = 0;  // the game tune now playing, "Game" + two digits; 10 out of time

  std::array<float, kVorlakSlots> vorlakMaxStep{};
  std::array<float, kVorlakSlots> vorlakStep{};
  std::array<float, kVorlakSlots> vorlakMaxStrength{};
  std::array<float, kVorlakSlots> vorlakStrength{};
  std::array<float, kVorlakSlots> vorlakMaxSight{};
  std::array<float, kVorlakSlots> vorlakSight{};
  std::array<std::int16_t, kObjectSlots> objectKind{};

  void clearArrows() { arrowUp = arrowRight = arrowDown = arrowLeft = false; }
  bool anyArrow() const { return arrowUp || arrowRight || arrowDown || arrowLeft; }
};

// The 16-bit values of the game saturate instead of wrapping: a player who collects past 32767
// keeps 32767.
inline std::int16_t saturate16(std::int32_t value) {
  return static_cast<std::int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}
// The score is 32 bits wide; it saturates the same way.
inline std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}

}  // namespace skarrow
