#pragma once
#include <functional>

#include "ui/LitRule.h"
#include "ui/Screen.h"

namespace skarrow {

class Script;

// The question of a small dialog with its two answers: the question at (16, 48), "yes" at 96 and
// "no" at 128 below it, both centred on the dialog in every language and lit under the pointer.
// Enter or the letter underlined in "yes" (Y, J, S) says yes; Esc or the one in "no" (N) says no.
class YesNoQuestion {
 public:
  struct Texts {
    int question, yes, no;  // text numbers
  };
  void add(ui::Screen& dialog, const Script& script, Texts texts, std::function<void()> yes,
           std::function<void()> no);
  // Answers a released key; other keys do nothing.
  void keyUp(int key) const;
  void restAll() { commands_.restAll(); }

  ui::Label* lblTxt = nullptr;
  ui::Label* lblOK = nullptr;
  ui::Label* lblCcl = nullptr;

 private:
  ui::CommandGroup commands_;
  std::function<void()> yes_, no_;
};

}  // namespace skarrow
