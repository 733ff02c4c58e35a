#pragma once
#include <string>
#include <string_view>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The name entry after a game that reached the best players: it tells the rank, takes a name of
// up to 25 characters and, once one is typed, enters the game into the list. There is no way out
// without a name.
class FrmNam : public GameScreen {
 public:
  explicit FrmNam(Script& script);
  void load() override;
  void keyDown(int key) override;
  void keyPress(std::string_view utf8) override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { commands_.restAll(); }

  const std::string& name() const { return name_; }
  // "Enter", clicked or keyed: the entry goes into the list and the screen closes.
  void confirm();

  ui::Label* lblTxt1 = nullptr;
  ui::Label* lblTxt2 = nullptr;
  ui::Label* lblTxt3 = nullptr;
  ui::Label* lblTxt4 = nullptr;
  ui::Label* lblNam = nullptr;
  ui::Label* lblOK = nullptr;

 private:
  void showName();

  std::string name_;        // UTF-8
  std::size_t length_ = 0;  // in characters
  ui::CommandGroup commands_;
};

}  // namespace skarrow
