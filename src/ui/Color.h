/*
 * A colour of three 8-bit channels without alpha, compared channel by channel, and the named
 * colours that item and command styles use as defaults.
 */
#pragma once
#include <cstdint>

namespace skarrow::ui {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

// Being constexpr, it lets the colours below be compile-time constants, usable in other inline
// constexpr styles.
constexpr Color rgb(uint8_t r, uint8_t g, uint8_t b) { return Color{r, g, b}; }

namespace colors {
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kDialogGreen = rgb(0, 128, 0);
inline constexpr Color kGreen = rgb(0, 255, 0);
inline constexpr Color kNoteGreen = rgb(0, 192, 0);
inline constexpr Color kHighlight = rgb(192, 255, 0);
inline constexpr Color kGold = rgb(255, 224, 0);
inline constexpr Color kCyan = rgb(0, 192, 192);
inline constexpr Color kGlow = rgb(0, 85, 0);
inline constexpr Color kRed = rgb(255, 0, 0);
}  // namespace colors

}  // namespace skarrow::ui
