#pragma once
#include <optional>

#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "support/TestGame.h"

namespace skarrow::testing {

// A playfield shown as during a section: the figure at home, everything else hidden until a test
// places it. Tests call the rules directly or send keys.
struct OpenPlayfield {
  // The playfield alone.
  OpenPlayfield() : gam(open(game, std::nullopt)) {}
  // After the program's start and its menu in `language`, which a game hides, with the game
  // clock running.
  explicit OpenPlayfield(int language) : gam(open(game, language)) { gam.tmrTim->start(); }

  static FrmGam& open(TestGame& game, std::optional<int> menuLanguage) {
    if (menuLanguage) {
      FrmMnu& menu = menuReady(game, settingsLine(*menuLanguage));
      game.app.hide(menu);
      menu.tmrBlkOn->stop();
    }
    FrmGam& gam = game.script.screen<FrmGam>();
    game.app.show(gam);
    game.script.game.section = 1;
    return gam;
  }

  // Vorlak i, visible at (left, top), with its values as the section setup gives them.
  ui::Image& placeVorlak(int i, float left, float top, float maxStep, float sight,
                         float maxStrength = 10, float strength = 10) {
    ui::Image& vorlak = *gam.Vorlak[i];
    vorlak.visible = true;
    vorlak.left = left;
    vorlak.top = top;
    PlayState& play = script.play;
    play.vorlakMaxStep[i] = play.vorlakStep[i] = maxStep;
    play.vorlakMaxSight[i] = play.vorlakSight[i] = sight;
    play.vorlakMaxStrength[i] = maxStrength;
    play.vorlakStrength[i] = strength;
    if (play.vorlakCount <= i) play.vorlakCount = static_cast<std::int16_t>(i + 1);
    return vorlak;
  }

  // Holds exactly these arrows.
  void hold(bool up, bool right, bool down, bool left) {
    PlayState& play = script.play;
    play.arrowUp = up;
    play.arrowRight = right;
    play.arrowDown = down;
    play.arrowLeft = left;
  }

  TestGame game;
  Script& script = game.script;
  FrmGam& gam;
};

}  // namespace skarrow::testing
