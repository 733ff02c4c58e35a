#include "autoplay/AutoPlayer.h"

#include <chrono>
#include <cmath>

#include "app/FrmMnu.h"
#include "autoplay/Invariants.h"
#include "autoplay/Tactics.h"
#include "game/FrmGam.h"
#include "ui/KeyCodes.h"

namespace skarrow::autoplay {
namespace {

namespace keys = ui::keys;
constexpr int kTick = 40;
// Longer than any game can last: a game that runs on is a fault of its own.
constexpr std::int64_t kLongestGameMs = 12LL * 3600 * 1000;

}  // namespace

AutoPlayer::AutoPlayer() {
  game_.writeDataFile("Settings", "3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game_.start();
  game_.advance(5000 + 12651);  // the start-up screen and the menu's opening sequence
}

std::optional<GameResult> AutoPlayer::playGame(std::uint32_t seed, const std::string& code) {
  auto started = std::chrono::steady_clock::now();
  result_ = GameResult{};
  result_.seed = seed;
  steps_ = 0;
  game_.script.random.seed(seed);
  const std::int64_t begin = game_.clock.nowMs();
  if (code.empty()) {
    press(keys::functionKey(1));
  } else {
    press(keys::functionKey(2));
    type(code);
    press(keys::kEnter);
  }
  while (step()) {
    if (!check()) return std::nullopt;
    if (game_.clock.nowMs() - begin > kLongestGameMs) {
      broken_ = "the game did not end within twelve hours";
      return std::nullopt;
    }
  }
  result_.simulatedMs = game_.clock.nowMs() - begin;
  result_.score = game_.script.game.score;
  result_.kills = game_.script.game.kills;
  result_.outcome = game_.script.game.level == 10 ? "completed" : "game over";
  result_.wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return result_;
}

bool AutoPlayer::check() {
  broken_ = brokenInvariant(game_.script);
  return broken_.empty();
}

bool AutoPlayer::step() {
  ui::Screen* active = game_.app.activeScreen();
  const std::string name = active ? active->name() : "";
  if (name == "frmMnu") {
    // Back at the menu: the game is over once its message line says so.
    if (game_.app.find<FrmGam>() == nullptr) return false;
  }
  if (name == "frmShp") {
    shop();
  } else if (name == "frmSec") {
    press(keys::kSpace);
  } else if (name == "frmNam") {
    type("Autoplayer");
    keyUp(keys::kEnter);
  } else if (name == "frmTop") {
    press(keys::kEscape);
  } else if (name == "frmGam") {
    playSection();
  }
  game_.advance(kTick);
  ++steps_;
  if (stepLimit > 0 && steps_ >= stepLimit) return false;
  if (FrmGam* gam = game_.app.find<FrmGam>(); gam && gam->tmrTim->enabled()) {
    ++result_.ticks;
    if (game_.script.game.level > result_.level ||
        (game_.script.game.level == result_.level && game_.script.game.section > result_.section)) {
      result_.level = game_.script.game.level;
      result_.section = game_.script.game.section;
    }
  }
  return true;
}

// Every key goes through here, so that a recording sees what the player did and when.
void AutoPlayer::keyDown(int key) {
  if (onInput) onInput(steps_, "down " + std::to_string(key));
  game_.app.keyDown(key);
}

void AutoPlayer::keyUp(int key) {
  if (onInput) onInput(steps_, "up " + std::to_string(key));
  game_.app.keyUp(key);
}

void AutoPlayer::press(int key) {
  keyDown(key);
  keyUp(key);
}

void AutoPlayer::type(const std::string& text) {
  if (onInput) onInput(steps_, "type " + text);
  game_.type(text);
}

void AutoPlayer::setArrows(bool up, bool right, bool down, bool left) {
  const bool want[4] = {up, right, down, left};
  const int codes[4] = {keys::kUp, keys::kRight, keys::kDown, keys::kLeft};
  for (int i = 0; i < 4; ++i) {
    if (want[i] == arrows_[i]) continue;
    if (want[i])
      keyDown(codes[i]);
    else
      keyUp(codes[i]);
    arrows_[i] = want[i];
  }
}

void AutoPlayer::playSection() {
  FrmGam& gam = *game_.app.find<FrmGam>();
  if (!gam.tmrTim->enabled()) {
    setArrows(false, false, false, false);
    clockWasRunning_ = false;
    return;
  }
  if (!clockWasRunning_) memory_.newSection();  // a new section, or the same after the shop
  clockWasRunning_ = true;
  const Sight sight = look(gam);
  const Orders orders = sight.finalSection ? playFinal(sight, memory_) : playOrdinary(sight, memory_);
  for (int i = 0; i < orders.zaps; ++i) press(keys::kEnter);
  if (orders.shoot) {
    setArrows(false, false, false, false);
    press(keys::kSpace);
  }
  setArrows(orders.dy < 0, orders.dx > 0, orders.dy > 0, orders.dx < 0);
}

// Energy when low, then power and efficiency by turns while the money lasts; then on. No zaps:
// against the final Vorlak the money does more as power and efficiency than as zaps.
void AutoPlayer::shop() {
  ui::Screen& shop = *game_.app.activeScreen();
  auto offered = [&shop](int i) {
    ui::Item* item = shop.findItem("picBuy(" + std::to_string(i) + ")");
    return item && item->visible;
  };
  if (offered(0)) {
    press(keys::functionKey(1));
    return;
  }
  const int order[2] = {3, 4};  // power, efficiency
  for (int tries = 0; tries < 2; ++tries) {
    const int pick = order[shopSteps_++ % 2];
    if (offered(pick)) {
      press(keys::functionKey(pick + 1));
      return;
    }
  }
  press(keys::kEnter);
}

}  // namespace skarrow::autoplay
