#pragma once
#include "game/PlayDialog.h"
#include "script/YesNoQuestion.h"

namespace skarrow {

// The question whether to cancel the game: yes loses the game (and its saved game) and returns
// to the menu, no resumes play.
class FrmCcl : public PlayDialog {
 public:
  explicit FrmCcl(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { question_.restAll(); }

  ui::Label* lblTxt = nullptr;
  ui::Label* lblOK = nullptr;
  ui::Label* lblCcl = nullptr;

 private:
  void cancelGame();
  YesNoQuestion question_;
};

}  // namespace skarrow
