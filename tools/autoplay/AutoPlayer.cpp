#include "autoplay/AutoPlayer.h"

#include <chrono>
#include <cmath>

#include "app/FrmMnu.h"
#include "autoplay/Invariants.h"
#include "game/FrmGam.h"
#include "ui/KeyCodes.h"

namespace skarrow::autoplay {
namespace {

namespace keys = ui::keys;
constexpr int kTick = 40;
// Longer than any game can last: a game that runs on is a fault of its own.
constexpr std::int64_t kLongestGameMs = 12LL * 3600 * 1000;

struct Target {
  float left = 0, top = 0;
  bool found = false;
};

float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// Where the figure should go: an object nearby, else the key, else the open exit; the nearest
// object when there is no key to find.
Target chooseTarget(const FrmGam& gam, const PlayState& p) {
  const ui::Image& me = *gam.Player;
  Target best;
  float bestDistance = 1e30f;
  // Objects close to the way only: the Vorlaks close in while the figure dawdles.
  float reach = p.timeLeft > 30 ? 70.0f : 0.0f;
  for (int i = 0; i < p.objectCount; ++i) {
    const ui::Image& o = *gam.Object[static_cast<size_t>(i)];
    if (!o.visible) continue;
    float d = distance(o.left - 8 - me.left, o.top - 8 - me.top);
    if (d < bestDistance && (d < reach || (!gam.Key->visible && !p.keyFound))) {
      bestDistance = d;
      best = {o.left - 8, o.top - 8, true};
    }
  }
  if (best.found) return best;
  if (!p.keyFound && gam.Key->visible) return {gam.Key->left - 8, gam.Key->top - 8, true};
  if (p.keyFound && gam.Exit->visible) return {gam.Exit->left, gam.Exit->top, true};
  return best;
}

// The nearest living Vorlak's gap (centre distance less 32), as the shot measures it.
float nearestGap(const FrmGam& gam, const PlayState& p, int* biting) {
  float gap = 99999;
  *biting = 0;
  for (int i = 0; i < p.vorlakCount; ++i) {
    const ui::Image& v = *gam.Vorlak[static_cast<size_t>(i)];
    if (!v.visible) continue;
    float dx = std::nearbyint(gam.Player->left - v.left), dy = std::nearbyint(gam.Player->top - v.top);
    float d = distance(dx, dy);
    if (d < 30) ++*biting;
    gap = std::min(gap, d - 32);
  }
  return gap;
}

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
    return;
  }
  const Script& s = game_.script;
  const PlayState& p = s.play;
  int biting = 0;
  float gap = nearestGap(gam, p, &biting);
  if (biting >= 2 && s.game.zaps > 0) {
    press(keys::kEnter);
    return;
  }
  if (!p.weaponReloading && gap >= 0 && gap <= s.game.range) {
    setArrows(false, false, false, false);  // standing still to shoot
    press(keys::kSpace);
    return;
  }
  Target t = chooseTarget(gam, p);
  if (!t.found) {
    setArrows(false, false, false, false);
    return;
  }
  float dx = t.left - gam.Player->left, dy = t.top - gam.Player->top;
  setArrows(dy < -4, dx > 4, dy > 4, dx < -4);
}

// Energy when low, three zaps, then the weapon upgrades in turn while the money lasts; then on.
void AutoPlayer::shop() {
  ui::Screen& shop = *game_.app.activeScreen();
  auto offered = [&shop](int i) {
    ui::Item* item = shop.findItem("picBuy(" + std::to_string(i) + ")");
    return item && item->visible;
  };
  const GameState& g = game_.script.game;
  if (offered(0)) {
    press(keys::functionKey(1));
    return;
  }
  if (g.zaps < 3 && offered(5)) {
    press(keys::functionKey(6));
    return;
  }
  const int order[4] = {4, 3, 4, 1};  // efficiency twice as often as power or reloading time
  if (g.money > 120) {
    int pick = order[shopSteps_++ % 4];
    for (int tries = 0; tries < 4 && !offered(pick); ++tries) pick = order[shopSteps_++ % 4];
    if (offered(pick)) {
      press(keys::functionKey(pick + 1));
      return;
    }
  }
  press(keys::kEnter);
}

}  // namespace skarrow::autoplay
