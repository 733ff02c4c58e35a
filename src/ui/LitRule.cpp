/*
 * Switches commands between their rest and lit looks, driven by hover handlers that a group hangs
 * on each command and its twin.
 */
#include "ui/LitRule.h"

namespace skarrow::ui {

void setLit(Label& command, bool lit, const LitStyle& style) {
  command.setColor(lit ? style.litColor : style.restColor);
  command.setBold(lit);
  if (Label* twin = command.twin()) {
    twin->setColor(lit ? style.litTwinColor : style.restTwinColor);
    // The font is changed as a whole, so an auto-sized twin is measured once.
    FontSpec font = twin->font();
    font.bold = lit;
    font.points = lit ? style.litTwinPoints : style.restTwinPoints;
    twin->setFont(font);
  }
}

void CommandGroup::add(Label& command) {
  commands_.push_back(&command);
  command.handPointer = true;
  // Holds `this` and the label's address: the group must neither move nor die while its commands
  // can still be hovered.
  command.onMouseMove = [this, &command] { light(command); };
  if (Label* twin = command.twin()) twin->onMouseMove = [this] { restAll(); };
  setLit(command, false, style_);
}

void CommandGroup::light(Label& command) {
  for (Label* other : commands_)
    if (other != &command) setLit(*other, false, style_);
  setLit(command, true, style_);
}

void CommandGroup::restAll() {
  for (Label* command : commands_) setLit(*command, false, style_);
}

}  // namespace skarrow::ui
