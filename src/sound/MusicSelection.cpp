#include "sound/MusicSelection.h"

#include <array>
#include <cstdio>
#include <initializer_list>

namespace skarrow {
namespace {

struct Share {
  std::int16_t tune;
  float bound;  // 1 for the last tune: it takes whatever is left
};

using Row = std::initializer_list<Share>;

const std::array<Row, 9> kRows = {{
    {{1, 0.29f}, {2, 0.53f}, {3, 0.72f}, {4, 0.86f}, {5, 0.96f}, {6, 1}},
    {{1, 0.16f}, {2, 0.35f}, {3, 0.54f}, {4, 0.70f}, {5, 0.83f}, {6, 0.92f}, {7, 0.98f}, {8, 1}},
    {{1, 0.09f},
     {2, 0.21f},
     {3, 0.36f},
     {4, 0.54f},
     {5, 0.69f},
     {6, 0.81f},
     {7, 0.90f},
     {8, 0.96f},
     {9, 1}},
    {{1, 0.06f},
     {2, 0.15f},
     {3, 0.26f},
     {4, 0.40f},
     {5, 0.57f},
     {6, 0.71f},
     {7, 0.82f},
     {8, 0.91f},
     {9, 0.97f},
     {10, 1}},
    {{1, 0.02f},
     {2, 0.07f},
     {3, 0.14f},
     {4, 0.24f},
     {5, 0.36f},
     {6, 0.50f},
     {7, 0.64f},
     {8, 0.76f},
     {9, 0.86f},
     {10, 0.93f},
     {11, 0.98f},
     {12, 1}},
    {{3, 0.03f},
     {4, 0.09f},
     {5, 0.18f},
     {6, 0.29f},
     {7, 0.43f},
     {8, 0.60f},
     {9, 0.74f},
     {10, 0.85f},
     {11, 0.94f},
     {12, 1}},
    {{4, 0.03f},
     {5, 0.09f},
     {6, 0.18f},
     {7, 0.30f},
     {8, 0.45f},
     {9, 0.63f},
     {10, 0.78f},
     {11, 0.90f},
     {12, 1}},
    {{5, 0.03f}, {6, 0.09f}, {7, 0.18f}, {8, 0.31f}, {9, 0.47f}, {10, 0.66f}, {11, 0.85f}, {12, 1}},
    {{7, 0.05f}, {8, 0.15f}, {9, 0.29f}, {10, 0.48f}, {11, 0.72f}, {12, 1}},
}};

}  // namespace

std::int16_t tuneForDraw(int level, float r) {
  // Levels outside 1..9 use the nearest row, which keeps the index within the table.
  const Row& row = kRows[static_cast<size_t>(level < 1 ? 0 : level > 9 ? 8 : level - 1)];
  std::int16_t tune = 0;
  for (const Share& share : row) {
    tune = share.tune;
    // On level 9 a draw of 0.5 passes 0.05, 0.15, 0.29 and 0.48 and stops at 0.72, giving tune 11.
    // If no bound stops the loop, the row's last tune stands.
    if (r <= share.bound) break;
  }
  return tune;
}

std::string gameTuneName(int tune) {
  // Room for the four letters, the longest 32-bit int with its sign and the closing zero.
  // One-digit numbers are padded, so 7 gives "Game07".
  char name[16];
  std::snprintf(name, sizeof name, "Game%02d", tune);
  return name;
}

}  // namespace skarrow
