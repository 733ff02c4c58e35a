#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayTestSupport.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "support/TestGame.h"

namespace skarrow::testing {

// The playfield open on its own, the figure at home, nothing else on the field: tests put
// Vorlaks, objects and items where they need them.
struct Playfield {
  TestGame game;
  Script& script = game.script;
  GameState& state = script.game;
  PlayState& play = script.play;
  FrmGam& gam = openPlayfield(game);

  Playfield() { prepare(); }
  // After the program's start and its ready menu in `language`, hidden as a game hides it, with
  // the game clock running: for what leads back to the menu.
  explicit Playfield(int language) : gam(openAfterMenu(game, language)) {
    prepare();
    gam.tmrTim->start();
  }

  // Holds exactly these arrow keys.
  void hold(bool up, bool right, bool down, bool left) {
    play.arrowUp = up;
    play.arrowRight = right;
    play.arrowDown = down;
    play.arrowLeft = left;
  }

  // A Vorlak `dx`, `dy` pixels from the figure (left and top edges).
  ui::Image& vorlak(int i, float dx, float dy, float strength = 100) {
    ui::Image& v = *gam.Vorlak[i];
    v.left = gam.Player->left + dx;
    v.top = gam.Player->top + dy;
    v.visible = true;
    play.vorlakStrength[i] = play.vorlakMaxStrength[i] = strength;
    play.vorlakCount = static_cast<std::int16_t>(std::max<int>(play.vorlakCount, i + 1));
    return v;
  }

  // An object of this kind at `dx`, `dy` from the figure's top-left corner.
  ui::Image& object(int i, std::int16_t kind, float dx, float dy) {
    ui::Image& o = *gam.Object[i];
    place(o, dx, dy);
    play.objectKind[i] = kind;
    play.objectCount = static_cast<std::int16_t>(std::max<int>(play.objectCount, i + 1));
    return o;
  }

  // Any item put visibly at `dx`, `dy` from the figure's top-left corner.
  ui::Image& place(ui::Image& item, float dx, float dy) {
    item.left = gam.Player->left + dx;
    item.top = gam.Player->top + dy;
    item.visible = true;
    return item;
  }

  std::vector<std::string> effects() const { return game.audio.played(Channel::Effect); }
  std::vector<std::string> voices() const { return game.audio.played(Channel::Voice); }
  std::vector<std::string> tunes() const { return game.audio.played(Channel::Music); }

 private:
  void prepare() {
    state.section = 1;
    play.sectionSize = 1000;
    gam.Player->visible = true;
    game.audio.log.clear();
  }
  static FrmGam& openAfterMenu(TestGame& game, int language) {
    FrmMnu& menu = menuReady(game, settingsLine(language));
    game.app.hide(menu);
    menu.tmrBlkOn->stop();
    game.script.random.seed(1);  // the menu seeds from the wall clock: the same draws every run
    return openPlayfield(game);
  }
};

}  // namespace skarrow::testing
