#pragma once
#include <array>
#include <string>
#include <vector>

#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The settings: language, scrolling, the three volumes and the currency symbol. Choices stay
// pending until Save, which applies and writes them; Cancel drops them; Reset brings back the
// defaults (all but the language) without saving. Controls opens the keys and buttons of play.
class FrmSet : public GameScreen {
 public:
  explicit FrmSet(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { commands_.restAll(); }

  void save();
  void cancel();
  void reset();
  void openControls();

  ui::Label* lblOK = nullptr;
  ui::Label* lblRes = nullptr;
  ui::Label* lblCcl = nullptr;
  ui::Label* lblCtl = nullptr;

 private:
  // Options of one box, one of them chosen.
  struct Options {
    std::vector<ui::Label*> labels;
    int chosen = 0;
  };
  // A volume as the screen shows it, with its minus and plus.
  struct Volume {
    ui::Label* number = nullptr;
    int value = 0;
  };

  void addBox(const char* name, ui::Rect box, const char* titleName, int titleText);
  void addOptions(Options& options, const char* name, const std::vector<std::string>& texts,
                  const std::vector<float>& lefts, float top, float width);
  void choose(Options& options, int index);
  void addVolume(Volume& volume, const char* name, float left, int captionText, int value);
  void step(Volume& volume, int by);
  void showVolume(Volume& volume, int value);

  Options language_, scrolling_, currency_;
  std::array<Volume, 3> volumes_;     // music, effects, voice
  std::vector<ui::Item*> volumeBox_;  // hidden together when there is no sound
  ui::CommandGroup commands_;
};

}  // namespace skarrow
