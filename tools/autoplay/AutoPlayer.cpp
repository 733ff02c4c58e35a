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

// A landscape window with the desktop's picture at its own size and room for the touch
// controls on both sides.
ui::TouchView touchView() {
  ui::TouchView view;
  view.width = ui::kDesktopWidth + 480;
  view.height = ui::kDesktopHeight;
  view.picture = {240, 0, static_cast<float>(ui::kDesktopWidth),
                  static_cast<float>(ui::kDesktopHeight)};
  return view;
}

}  // namespace

AutoPlayer::AutoPlayer() {
  game_.writeDataFile("Settings", "3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game_.start();
  game_.advance(5000 + 12651);  // the start-up screen and the menu's opening sequence
  game_.app.touch().setView(touchView());
}

void AutoPlayer::padPress(ui::PadButton button) {
  game_.app.pad().press(button);
  game_.app.pad().release(button);
}

void AutoPlayer::tap(ui::Point desktop, std::int64_t finger) {
  // Fingers come as SDL gives them: a share of the window's width and height.
  const ui::TouchView& view = game_.app.touch().view();
  const ui::Point at = view.toWindow(desktop);
  game_.app.touch().fingerDown(finger, at.x / view.width, at.y / view.height);
  game_.app.touch().fingerUp(finger, at.x / view.width, at.y / view.height);
}

void AutoPlayer::clickItem(const std::string& name) {
  if (ui::Item* item = game_.app.activeScreen()->findItem(name)) game_.click(*item);
}

// The arrows held as one finger on the stick: down where it first points, moved as the way
// changes, lifted when the figure stops.
void AutoPlayer::steer(bool up, bool right, bool down, bool left) {
  const int dx = (right ? 1 : 0) - (left ? 1 : 0), dy = (down ? 1 : 0) - (up ? 1 : 0);
  static constexpr int kFacing[3][3] = {{7, 0, 1}, {6, -1, 2}, {5, 4, 3}};  // [dy+1][dx+1]
  const int facing = kFacing[dy + 1][dx + 1];
  if (facing == stickFacing_) return;
  ui::TouchControls& touch = game_.app.touch();
  const ui::Circle stick = touch.playLayout().stick;
  const float w = touch.view().width, h = touch.view().height;
  if (facing < 0) {
    touch.fingerUp(1, stick.centre.x / w, stick.centre.y / h);
  } else {
    const float a = static_cast<float>(facing) * 3.14159265f / 4;
    const float x = (stick.centre.x + 0.7f * stick.radius * std::sin(a)) / w;
    const float y = (stick.centre.y - 0.7f * stick.radius * std::cos(a)) / h;
    if (stickFacing_ < 0)
      touch.fingerDown(1, x, y);
    else
      touch.fingerMove(1, x, y);
  }
  stickFacing_ = facing;
}

std::optional<GameResult> AutoPlayer::playGame(std::uint32_t seed, const std::string& code) {
  auto started = std::chrono::steady_clock::now();
  result_ = GameResult{};
  result_.seed = seed;
  steps_ = 0;
  shopVisits_ = 0;
  inShop_ = false;
  // Nothing held over from the last game: its end may have come with an arrow down.
  setArrows(false, false, false, false);
  steer(false, false, false, false);
  stickFacing_ = -1;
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
  if (name != "frmShp") inShop_ = false;
  if (name == "frmShp") {
    if (!inShop_) ++shopVisits_;
    inShop_ = true;
    shop();
  } else if (name == "frmSec") {
    if (way == Way::Pad)
      padPress(ui::PadButton::South);
    else if (way == Way::Touch)
      tap({ui::kDesktopWidth / 2.0f, ui::kDesktopHeight / 2.0f});
    else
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
  if (way == Way::Touch && game_.app.activeScreen() && game_.app.activeScreen()->pad.play) {
    steer(up, right, down, left);
    return;
  }
  const int codes[4] = {keys::kUp, keys::kRight, keys::kDown, keys::kLeft};
  for (int i = 0; i < 4; ++i) {
    if (want[i] == arrows_[i]) continue;
    const ui::PadButton buttons[4] = {ui::PadButton::Up, ui::PadButton::Right, ui::PadButton::Down,
                                      ui::PadButton::Left};
    if (way == Way::Pad && want[i])
      game_.app.pad().press(buttons[i]);
    else if (way == Way::Pad)
      game_.app.pad().release(buttons[i]);
    else if (want[i])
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
  const Orders orders =
      sight.finalSection ? playFinal(sight, memory_) : playOrdinary(sight, memory_);
  const ui::PlayControlsLayout layout = game_.app.touch().playLayout();
  auto onButton = [&](ui::TouchButton b) {
    return game_.app.touch().view().toDesktop(layout.button(b).centre);
  };
  for (int i = 0; i < orders.zaps; ++i) {
    if (way == Way::Pad)
      padPress(ui::PadButton::West);
    else if (way == Way::Touch)
      tap(onButton(ui::TouchButton::Zap));
    else
      press(keys::kEnter);
  }
  if (orders.shoot) {
    setArrows(false, false, false, false);
    if (way == Way::Pad)
      padPress(ui::PadButton::South);
    else if (way == Way::Touch)
      tap(onButton(ui::TouchButton::Shoot));
    else
      press(keys::kSpace);
  }
  setArrows(orders.dy<0, orders.dx> 0, orders.dy > 0, orders.dx < 0);
}

// Energy when low, then power and efficiency by turns while the money lasts; then on. No zaps:
// against the final Vorlak the money does more as power and efficiency than as zaps.
void AutoPlayer::shop() {
  ui::Screen& shop = *game_.app.activeScreen();
  auto offered = [&shop](int i) {
    ui::Item* item = shop.findItem("picBuy(" + std::to_string(i) + ")");
    return item && item->visible;
  };
  auto buy = [this](int i) {
    if (way == Way::Mouse)
      clickItem("picBuy(" + std::to_string(i) + ")");
    else
      press(keys::functionKey(i + 1));
  };
  if (saveAtShop > 0 && shopVisits_ == saveAtShop && shop.findItem("lblSav")->visible) {
    if (way == Way::Mouse)
      clickItem("lblSav");
    else
      press(keys::kEscape);
    return;
  }
  if (offered(0)) {
    buy(0);
    return;
  }
  const int order[2] = {3, 4};  // power, efficiency
  for (int tries = 0; tries < 2; ++tries) {
    const int pick = order[shopSteps_++ % 2];
    if (offered(pick)) {
      buy(pick);
      return;
    }
  }
  if (way == Way::Mouse)
    clickItem("lblOK");
  else
    press(keys::kEnter);
}

}  // namespace skarrow::autoplay
