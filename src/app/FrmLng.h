#pragma once
#include <array>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The first run's language chooser. Its texts are fixed: each language in its own words.
class FrmLng : public GameScreen {
 public:
  explicit FrmLng(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { choices_.restAll(); }
  void windowClosing() override;

  std::array<ui::Label*, 3> lblLng{};

 private:
  void choose(int language);
  ui::CommandGroup choices_;
};

}  // namespace skarrow
