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
inline constexpr int kA = 65;    // letters run from 65 (A) to 90 (Z)
inline constexpr int kF1 = 112;  // F1..F12 are 112..123
inline constexpr int kF12 = 123;
// Keys only a binding of play uses, with the codes the system's virtual keys have.
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kKeypad0 = 96;  // keypad digits run from 96 to 105

constexpr int letter(char upper) { return upper; }
constexpr int functionKey(int n) { return kF1 + n - 1; }
constexpr bool isFunctionKey(int key) { return key >= kF1 && key <= kF12; }

}  // namespace skarrow::ui::keys
