#pragma once
#include "script/GameScreen.h"
#include "script/YesNoQuestion.h"

namespace skarrow {

// The quit confirmation over the menu: "Yes" stops the music and says farewell, "No" goes back.
class FrmExt : public GameScreen {
 public:
  explicit FrmExt(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { question_.restAll(); }

  ui::Label* lblTxt = nullptr;
  ui::Label* lblOK = nullptr;
  ui::Label* lblCcl = nullptr;

 private:
  void quit();
  void stay();
  YesNoQuestion question_;
};

}  // namespace skarrow
