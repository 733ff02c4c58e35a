#pragma once
#include "script/GameScreen.h"

namespace skarrow {

// The start-up screen: title, version and legal notice for five seconds, then the menu.
class FrmInt : public GameScreen {
 public:
  explicit FrmInt(Script& script);
  void load() override;
  void keyUp(int key) override;

  ui::Timer* tmrCls = nullptr;
  ui::Label* lblLod = nullptr;  // how far the game's files are, where the menu waits for them

 private:
  void openMenu();
};

// The program's entry: settings first (the language chooser on a first run), then this screen.
void startProgram(Script& script);

}  // namespace skarrow
