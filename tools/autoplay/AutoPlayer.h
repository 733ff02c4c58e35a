#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "autoplay/Tactics.h"
#include "support/TestGame.h"

namespace skarrow::autoplay {

struct GameResult {
  std::uint32_t seed = 0;
  std::string outcome;         // "game over" or "completed"
  int level = 0, section = 0;  // the furthest reached
  std::int32_t score = 0;
  int kills = 0;
  std::int64_t ticks = 0;  // game clock ticks played
  std::int64_t simulatedMs = 0;
  double wallMs = 0;
};

// Plays whole games on the real screens and rules, headless on the virtual clock, deciding as a
// player would from what the screen shows (Sight, Tactics): collecting on its way to the key and
// the exit, resting when tired, and fighting the final Vorlak up close; buying by a plain rule;
// entering a name when asked. Checks the game's invariants at every step and stops at the first
// one broken.
class AutoPlayer {
 public:
  AutoPlayer();
  // One game from "Start Game" back to the menu; with `code`, from that code typed on the code
  // entry instead. Nothing when an invariant broke (see `broken`).
  std::optional<GameResult> playGame(std::uint32_t seed, const std::string& code = {});
  const std::string& broken() const { return broken_; }
  // Notes the items' motion at every tick as a display drawing between ticks would.
  void drawBetweenTicks(bool on) { game_.app.setDrawsBetweenTicks(on); }
  // Where the game keeps its records (and its replays).
  std::filesystem::path dataFolder() const { return game_.root / "Data"; }
  // The last game as the game itself kept it, to be played again.
  const std::optional<Replay>& lastReplay() const { return game_.script.replays.last(); }
  // The steps of the last game, from its start to its return to the menu or the step limit.
  std::int64_t stepsPlayed() const { return steps_; }

  // For recordings: told of every key event the player sends ("down 38", "up 38", "type Ann")
  // with its step, the number of 40-ms steps since the game was started.
  std::function<void(std::int64_t step, const std::string& event)> onInput;
  // Stops the game's play after this many steps; 0 plays it to its end.
  std::int64_t stepLimit = 0;
  // How the player sends play's directions, shots and zaps and goes on from the section intro:
  // the keys, the pad's buttons, fingers on the touch controls; or the keys, with the shop
  // played by the mouse.
  enum class Way { Keys, Pad, Touch, Mouse };
  Way way = Way::Keys;
  // Saves and quits at this visit of the shop (0: never).
  int saveAtShop = 0;

 private:
  bool step();  // one step of 40 ms with the player's keys; false once the game is back at the menu
  void playSection();
  void shop();
  void setArrows(bool up, bool right, bool down, bool left);
  bool check();
  void keyDown(int key);
  void keyUp(int key);
  void press(int key);
  void type(const std::string& text);
  void padPress(ui::PadButton button);
  void tap(ui::Point desktop, std::int64_t finger = 2);
  void steer(bool up, bool right, bool down, bool left);
  void clickItem(const std::string& name);

  testing::TestGame game_;
  GameResult result_;
  bool arrows_[4] = {false, false, false, false};  // up, right, down, left as held
  int shopSteps_ = 0;
  int shopVisits_ = 0;
  bool inShop_ = false;
  int stickFacing_ = -1;  // where the finger on the stick points, -1 for none
  std::int64_t steps_ = 0;
  Memory memory_;
  bool clockWasRunning_ = false;
  std::string broken_;
};

}  // namespace skarrow::autoplay
