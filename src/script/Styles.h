#pragma once
#include "ui/Items.h"

// The game's type: titles, body text, commands and the heavy "Zarnik" line; bold unless noted.
namespace skarrow::style {

inline ui::FontSpec title(float points = 21.75f) {
  return {ui::FontFace::Title, points, true, false};
}
inline ui::FontSpec body(float points = 9.75f) { return {ui::FontFace::Body, points, true, false}; }
inline ui::FontSpec command(float points = 12) {
  return {ui::FontFace::Command, points, false, false};
}
inline ui::FontSpec heavy() { return {ui::FontFace::Heavy, 8.25f, true, true}; }

inline ui::LabelStyle text(const ui::FontSpec& font, ui::Color color,
                           ui::Align align = ui::Align::Left) {
  return {font, color, align, false};
}
// A command sizes itself to its text.
inline ui::LabelStyle commandStyle(float points = 12) {
  return {command(points), ui::colors::kWhite, ui::Align::Center, true};
}

// What a line of a dialog or the menu says: help in the dialogs' dim green; news in white and an
// error in red, as on the menu's message line.
enum class Tone { Help, News, Error };
struct ToneColors {
  ui::Color text, shadow;
};
inline ToneColors toneColors(Tone tone) {
  switch (tone) {
    case Tone::News:
      return {ui::colors::kWhite, ui::rgb(128, 128, 128)};
    case Tone::Error:
      return {ui::colors::kRed, ui::rgb(128, 0, 0)};
    case Tone::Help:
      break;
  }
  return {ui::colors::kNoteGreen, ui::colors::kBlack};
}

}  // namespace skarrow::style
