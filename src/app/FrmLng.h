#pragma once
#include <vector>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The first run's language chooser. Its texts are fixed: each language in its own words, one
// choice per language of the text table (lblLng(i) for language i).
class FrmLng : public GameScreen {
 public:
  explicit FrmLng(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { choices_.restAll(); }
  void windowClosing() override;

  std::vector<ui::Label*> lblLng;

 private:
  void choose(int language);
  ui::CommandGroup choices_;
};

}  // namespace skarrow
