#pragma once

namespace skarrow::ui::keys {

// Virtual key codes as the screens know them.
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
// Tab with Shift held has no key of its own: a code beyond every key's.
inline constexpr int kBackTab = 0x109;
inline constexpr int kA = 65;  // letters run from 65 (A) to 90 (Z)
inline constexpr int kF1 = 112;  // F1..F7 are 112..118

constexpr int letter(char upper) { return upper; }
constexpr int functionKey(int n) { return kF1 + n - 1; }

}  // namespace skarrow::ui::keys
