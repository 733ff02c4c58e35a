#include "script/YesNoQuestion.h"

#include "script/Script.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
void YesNoQuestion::add(ui::Screen& dialog, const Script& script, Texts texts,
                        std::function<void()> yes, std::function<void()> no) {
  yes_ = std::move(yes);
  no_ = std::move(no);
  lblTxt =
      &dialog.addLabelWithTwin("lblTxt", {16, 48, 224, 32},
                               style::text(style::body(), ui::colors::kGreen, ui::Align::Center), 2,
                               ui::colors::kBlack, script.loadText(texts.question));
  lblTxt->onMouseMove = [this] { commands_.restAll(); };
  auto addCommand = [&](const char* name, float top, int text, const std::function<void()>& act) {
    ui::Label& label = dialog.addLabelWithTwin(name, {0, top, 0, 0}, style::commandStyle(), 2,
                                               ui::colors::kBlack, script.loadText(text));
    label.centreOn(128);
    label.onClick = [&act] { act(); };
    commands_.add(label);
    return &label;
  };
  lblOK = addCommand("lblOK", 96, texts.yes, yes_);
  lblCcl = addCommand("lblCcl", 128, texts.no, no_);
  dialog.pad.defaultCommand = lblOK;  // what Enter answers
  // Yes cancels the game or ends the program: a pad or a key pressed in haste answers No.
  dialog.pad.safeCommand = lblCcl;
}

// The letters are those underlined in the answers' texts (Y, J, S for yes; N for no).
void YesNoQuestion::keyUp(int key) const {
  const auto letter = [key](const ui::Label* answer) {
    return answer->shown().letter != 0 && key == static_cast<int>(answer->shown().letter);
  };
  if (key == ui::keys::kEnter || letter(lblOK))
    yes_();
  else if (key == ui::keys::kEscape || letter(lblCcl))
    no_();
}

}  // namespace skarrow
