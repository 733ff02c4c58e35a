#include "autoplay/Tactics.h"

#include <cmath>
#include <limits>

namespace skarrow::autoplay {
namespace {

constexpr float kFenceInside = 768;  // the figure's corner stays within the fence's 800 pixels
// Shots land hardest when the Vorlak is close: the damage falls off with the gap.
constexpr float kShootingGap = 12;
// Energy at which a rest by the exit ends.
constexpr float kRestedEnergy = 97;
// A rest begins when the energy is below kRestBelow and no Vorlak is nearer than kRestDistance.
constexpr float kRestBelow = 80;
constexpr float kRestDistance = 200;
// Vorlaks nearer than this bend the figure's way.
constexpr float kWary = 50;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// The gap between the figure and a Vorlak as the weapon measures it: centre distance less 32.
float gapTo(const Spot& figure, const Spot& v) {
  return length(std::nearbyint(figure.left - v.left), std::nearbyint(figure.top - v.top)) - 32;
}

const Spot* nearest(const Spot& from, const std::vector<Spot>& spots, float* distance) {
  const Spot* best = nullptr;
  *distance = std::numeric_limits<float>::max();
  for (const Spot& s : spots) {
    const float d = length(s.left - from.left, s.top - from.top);
    if (d < *distance) {
      *distance = d;
      best = &s;
    }
  }
  return best;
}

Orders towards(const Spot& figure, float left, float top) {
  const float dx = left - figure.left, dy = top - figure.top;
  return {dx > 4 ? 1 : dx < -4 ? -1 : 0, dy > 4 ? 1 : dy < -4 ? -1 : 0};
}

// Of the eight directions, the one that keeps the figure farthest from the Vorlak over the next
// few ticks, supposing the Vorlak comes straight on; inside the fence when there is one. Going on
// the way it went counts a little, so that the figure circles instead of dithering.
Orders flee(const Sight& sight, const Spot& vorlak, const Memory& memory, bool fenced) {
  constexpr int kLookAhead = 12;
  const float step =
      10 * std::sqrt(std::max(0.0f, 1 - (100 - sight.energy) * (100 - sight.energy) / 10000));
  Orders best;
  float bestScore = -std::numeric_limits<float>::max();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const float diagonal = (dx != 0 && dy != 0) ? std::sqrt(0.5f) : 1.0f;
      float fx = sight.figure.left, fy = sight.figure.top, vx = vorlak.left, vy = vorlak.top;
      float closest = std::numeric_limits<float>::max();
      for (int t = 0; t < kLookAhead; ++t) {
        const float nx = fx + dx * step * diagonal, ny = fy + dy * step * diagonal;
        if (!fenced || (nx >= sight.fence.left && nx <= sight.fence.left + kFenceInside &&
                        ny >= sight.fence.top && ny <= sight.fence.top + kFenceInside)) {
          fx = nx;
          fy = ny;
        }
        const float d = length(fx - vx, fy - vy);
        if (d > 0) {
          const float v = std::min(6.0f, d);
          vx += v * (fx - vx) / d;
          vy += v * (fy - vy) / d;
        }
        closest = std::min(closest, length(fx - vx, fy - vy));
      }
      float score = closest;
      if (dx == memory.lastDx && dy == memory.lastDy) score += 8;
      if (score > bestScore) {
        bestScore = score;
        best = {dx, dy};
      }
    }
  }
  return best;
}

// The arrows that come nearest to the direction (x, y).
Orders arrowsFor(float x, float y) {
  const float n = length(x, y);
  if (n < 1e-3f) return {};
  const float slant = 0.38f * n;  // sin 22.5 degrees: eight sectors of 45
  return {x > slant ? 1 : x < -slant ? -1 : 0, y > slant ? 1 : y < -slant ? -1 : 0};
}

// The way to a goal, bent away from the Vorlaks close to it.
Orders avoiding(const Sight& sight, float left, float top) {
  float x = left - sight.figure.left, y = top - sight.figure.top;
  const float toGoal = length(x, y);
  if (toGoal < 4) return {};
  x /= toGoal;
  y /= toGoal;
  for (const Spot& v : sight.vorlaks) {
    const float vx = sight.figure.left - v.left, vy = sight.figure.top - v.top;
    const float d = std::max(1.0f, length(vx, vy));
    if (d < kWary) {
      x += 1.5f * (kWary - d) / kWary * vx / d;
      y += 1.5f * (kWary - d) / kWary * vy / d;
    }
  }
  return arrowsFor(x, y);
}

}  // namespace

Orders playOrdinary(const Sight& sight, Memory& memory) {
  Orders orders;
  float vorlakDistance = std::numeric_limits<float>::max();
  const Spot* vorlak = nearest(sight.figure, sight.vorlaks, &vorlakDistance);
  if (vorlak && sight.weaponReady) {
    const float gap = gapTo(sight.figure, *vorlak);
    if (gap >= 0 && gap <= std::min<float>(40, sight.range)) orders.shoot = true;
  }
  // Walking costs energy and standing still gives it back, and a section's time is long: while
  // the energy is low and no Vorlak is near, stand and gather it.
  const bool timeToSpare = sight.secondsLeft > 60;
  if (timeToSpare && sight.energy < kRestedEnergy && vorlakDistance > kRestDistance &&
      (sight.energy < kRestBelow || memory.resting)) {
    memory.resting = true;
    memory.lastDx = memory.lastDy = 0;
    return orders;
  }
  memory.resting = false;

  // Where to: a coin or an item nearby, else the key, else the open exit.
  const float reach = sight.secondsLeft > 30 ? 70.0f : 0.0f;
  const float coinReach = sight.secondsLeft > 30 ? 160.0f : 0.0f;
  float d = 0;
  const Spot* goal = nullptr;
  if (const Spot* item = nearest(sight.figure, sight.goodies, &d); item && d < 250) goal = item;
  float best = std::numeric_limits<float>::max();
  if (!goal) {
    if (const Spot* coin = nearest(sight.figure, sight.coins, &d); coin && d < coinReach) {
      goal = coin;
      best = d;
    }
    if (const Spot* other = nearest(sight.figure, sight.points, &d); other && d < reach && d < best)
      goal = other;
  }
  Orders way;
  if (goal) {
    way = avoiding(sight, goal->left - 8, goal->top - 8);
  } else if (!sight.keyFound && sight.keyShown) {
    way = avoiding(sight, sight.key.left - 8, sight.key.top - 8);
  } else if (sight.keyFound && sight.exitShown) {
    way = avoiding(sight, sight.exit.left, sight.exit.top);
  } else if (const Spot* any =
                 nearest(sight.figure, sight.coins.empty() ? sight.points : sight.coins, &d)) {
    way = avoiding(sight, any->left - 8, any->top - 8);
  }
  orders.dx = way.dx;
  orders.dy = way.dy;
  memory.lastDx = orders.dx;
  memory.lastDy = orders.dy;
  return orders;
}

Orders playFinal(const Sight& sight, Memory& memory) {
  Orders orders;
  if (sight.vorlaks.empty()) {
    // The Vorlak is gone: out through the exit once it shows.
    if (sight.exitShown) orders = towards(sight.figure, sight.exit.left, sight.exit.top);
    return orders;
  }
  const Spot& vorlak = sight.vorlaks.front();
  if (!memory.finalZapped) {
    orders.zaps = sight.zaps;
    memory.finalZapped = true;
  }
  const float gap = gapTo(sight.figure, vorlak);
  if (sight.weaponReady && gap >= 0 && gap <= std::min<float>(kShootingGap, sight.range)) {
    orders.shoot = true;
  } else if (sight.weaponReady && gap > kShootingGap) {
    memory.lastDx = memory.lastDy = 0;
    return orders;  // let it come, and gather energy meanwhile
  }
  const Orders away = flee(sight, vorlak, memory, true);
  orders.dx = away.dx;
  orders.dy = away.dy;
  memory.lastDx = away.dx;
  memory.lastDy = away.dy;
  return orders;
}

}  // namespace skarrow::autoplay
