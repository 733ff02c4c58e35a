#pragma once
#include <string>
#include <string_view>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The code entry over the menu: four characters resume a saved game, start a game at a later
// level, or show one of the hidden surprises. Every answer goes to the menu's message line
// behind it, and the screen stays open for another try until a game starts or the player cancels.
class FrmCod : public GameScreen {
 public:
  explicit FrmCod(Script& script);
  void load() override;
  void keyDown(int key) override;
  void keyPress(std::string_view utf8) override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { commands_.restAll(); }

  const std::string& code() const { return code_; }
  // Back to an empty code without "OK"; also how a refused saved game leaves the screen.
  void clearCode();
  // "OK" and "Cancel", clicked or keyed.
  void confirm();
  void cancel();

  ui::Label* lblTtl = nullptr;
  ui::Label* lblTxt1 = nullptr;
  ui::Label* lblCod = nullptr;
  ui::Label* lblOK = nullptr;
  ui::Label* lblCcl = nullptr;

 private:
  void showCode();
  void resumeSavedGame(int place);

  std::string code_;
  ui::CommandGroup commands_;
};

}  // namespace skarrow
