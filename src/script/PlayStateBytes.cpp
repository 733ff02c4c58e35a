#include "script/PlayStateBytes.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace skarrow {
namespace {

// Visits every field of the section's values in one order, for writing and for reading.
template <class Play, class Visit>
void eachField(Play& p, Visit&& visit) {
  visit(p.savingPlace);
  visit(p.tickCount);
  visit(p.timeLeft);
  visit(p.speed);
  visit(p.facing);
  visit(p.arrowUp);
  visit(p.arrowRight);
  visit(p.arrowDown);
  visit(p.arrowLeft);
  visit(p.weaponReloading);
  visit(p.lastShotTick);
  visit(p.shotAngle);
  visit(p.vorlakCount);
  visit(p.sectionSize);
  visit(p.difficulty);
  visit(p.objectCount);
  visit(p.keyFound);
  visit(p.bonusSection);
  visit(p.exitBonus);
  visit(p.vorlakFrame);
  visit(p.walkFrame);
  visit(p.popupStep);
  visit(p.messageStep);
  visit(p.currentMusic);
  for (auto* values : {&p.vorlakMaxStep, &p.vorlakStep, &p.vorlakMaxStrength, &p.vorlakStrength,
                       &p.vorlakMaxSight, &p.vorlakSight})
    for (auto& v : *values) visit(v);
  for (auto& kind : p.objectKind) visit(kind);
}

template <class T>
std::uint32_t bitsOf(T value) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, float>) {
    std::uint32_t b;
    std::memcpy(&b, &value, sizeof b);
    return b;
  } else {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  }
}

}  // namespace

std::string playStateBytes(const PlayState& play) {
  std::string out;
  eachField(play, [&out](const auto& field) {
    const std::uint32_t b = bitsOf(field);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((b >> shift) & 255);
  });
  return out;
}

bool playStateFromBytes(std::string_view bytes, PlayState& play) {
  std::size_t count = 0;
  eachField(play, [&count](const auto&) { ++count; });
  if (bytes.size() != 4 * count) return false;
  PlayState read;
  std::size_t at = 0;
  bool ok = true;
  eachField(read, [&](auto& field) {
    std::uint32_t b = 0;
    for (int shift = 0; shift < 32; shift += 8)
      b |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at++])) << shift;
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_same_v<T, float>) {
      std::memcpy(&field, &b, sizeof field);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (b > 1) ok = false;
      field = b == 1;
    } else {
      const auto n = static_cast<std::int32_t>(b);
      if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) ok = false;
      field = static_cast<T>(n);
    }
  });
  if (ok) play = read;
  return ok;
}

}  // namespace skarrow
