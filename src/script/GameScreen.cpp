#include "script/GameScreen.h"

#include "script/ControlsHints.h"
#include "script/Styles.h"

namespace skarrow {

void GameScreen::addTitleBlock(std::string zarnikLine, float preTop, float titleTop, float subTop) {
  namespace c = ui::colors;
  using ui::Align;
  addLabelWithTwin("lblTtlPre", {16, preTop, 225, 17},
                   style::text(style::heavy(), c::kGold, Align::Center), 1, c::kBlack,
                   std::move(zarnikLine));
  addLabelWithTwin("lblTtl", {16, titleTop, 225, 33},
                   style::text(style::title(), c::kGreen, Align::Center), 2, c::kBlack,
                   "VIZUDUD! IZI");
  addLabelWithTwin("lblTtlSub", {16, subTop, 225, 25},
                   style::text(style::body(14.25f), c::kCyan, Align::Center), 2, c::kBlack,
                   "SKARROW");
}

ui::Label& GameScreen::addTitle(int text) {
  ui::Label& title = addLabelWithTwin("lblTtl", {0, 16, 0, 0},
                                      {style::title(), ui::colors::kGreen, ui::Align::Center, true},
                                      2, ui::colors::kBlack, script.loadText(text));
  title.centreOn(static_cast<float>(width()) / 2);
  return title;
}

ui::Label& GameScreen::addPadHint() {
  ui::Label& hint = addLabelWithTwin(
      "lblPadHnt", {8, 166, static_cast<float>(width()) - 16, 24},  // two lines
      style::text(style::body(7), ui::colors::kNoteGreen, ui::Align::Center), 1, ui::colors::kBlack,
      filledIn(script.loadText(190), buttonName(script, ui::PadButton::South),
               buttonName(script, ui::PadButton::East)));
  hint.setVisibleWithTwin(false);
  return hint;
}

ui::Label& GameScreen::addCommand(const char* name, float left, float top, int text,
                                  ui::CommandGroup& group, std::function<void()> act) {
  ui::Label& command = addLabelWithTwin(name, {left, top, 0, 0}, style::commandStyle(), 2,
                                        ui::colors::kBlack, script.loadText(text));
  command.onClick = std::move(act);
  group.add(command);
  return command;
}

}  // namespace skarrow
