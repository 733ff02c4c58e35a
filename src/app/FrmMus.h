#pragma once
#include <map>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

struct JukeboxTune;

// The jukebox: fourteen tunes to click, the one playing named on a blinking line.
class FrmMus : public GameScreen {
 public:
  explicit FrmMus(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override;

  std::map<int, ui::Label*> lblSng;  // by tune number
  ui::Label* lblCls = nullptr;
  ui::Label* lblCurSng = nullptr;
  ui::Label* lblCmp = nullptr;
  ui::Timer* timer1 = nullptr;

 private:
  void choose(const JukeboxTune& tune);
  void blink();
  void closeJukebox();

  ui::CommandGroup titles_;
  ui::CommandGroup close_;
  int playing_;  // the tune whose line is shown
};

}  // namespace skarrow
