#include <array>
#include <cmath>

#include "game/FigurePictures.h"
#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "game/SquareRoots.h"
#include "script/Rounding.h"

namespace skarrow {
namespace {

// One step of each facing (0 north ... 7 north-west) on each axis: +1 right or down, -1 left or up.
struct Heading {
  int x, y;
  bool diagonal() const { return x != 0 && y != 0; }
};
constexpr std::array<Heading, 8> kHeadings = {
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// The key rule of a facing: a diagonal needs both of its arrows; a straight direction needs its
// arrow and neither arrow across it.
bool ruleHolds(const PlayState& play, int facing) {
  const Heading h = kHeadings[facing];
  const bool alongX = h.x > 0   ? play.arrowRight
                      : h.x < 0 ? play.arrowLeft
                                : !play.arrowLeft && !play.arrowRight;
  const bool alongY = h.y > 0   ? play.arrowDown
                      : h.y < 0 ? play.arrowUp
                                : !play.arrowUp && !play.arrowDown;
  return alongX && alongY;
}

// The final section's fence: the figure's corner stays within the 800-pixel frame less its own
// 32 pixels. A step that would cross it is refused whole.
constexpr float kFenceReach = 800 - 32;

bool crossesFence(const ui::Image& player, const ui::Shape& fence, Heading h, float step) {
  if (h.x < 0 && player.left - step < fence.left) return true;
  if (h.x > 0 && player.left + step > fence.left + kFenceReach) return true;
  if (h.y < 0 && player.top - step < fence.top) return true;
  if (h.y > 0 && player.top + step > fence.top + kFenceReach) return true;
  return false;
}

// Speed from the energy while an arrow is held, and its cost; recovery while standing.
void spendOrRecoverEnergy(PlayState& play, float& energy) {
  if (play.anyArrow()) {
    play.speed = 10.0f * rootOfOneMinusSquare((100.0f - energy) / 100.0f);
    energy = energy - play.speed * play.speed / 1000.0f;
  } else {
    play.speed = 0;
    if (energy <= 99.9f)
      energy = energy + rootOfOneMinusSquare(1.0f - energy / 100.0f) / 10.0f;
    else
      energy = 100;
  }
}

// The walking pictures change once per step of the figure: 1000 / speed milliseconds. Setting
// the interval restarts a timer's count, and a count restarted every 40-ms tick would never
// reach its 100 ms or more; even set only when its rounded value changes, below about 11 energy
// it changes every few ticks and the figure would glide without stepping. So the walking timer
// keeps its count and only moves its next step to the new period after its last one.
void setWalkPeriod(ui::Timer& timer, float speed) {
  const int period = speed > 0 ? roundHalfEven(1000.0f / speed) : 0;
  if (timer.interval() != period) timer.retime(period);
}

}  // namespace

void movePlayer(FrmGam& gam) {
  Script& script = gam.state();
  PlayState& play = script.play;
  spendOrRecoverEnergy(play, script.game.energy);
  setWalkPeriod(*gam.tmrPlyMov, play.speed);

  // Every rule that holds adds its step; the last one decides the facing.
  const float straight = play.speed;
  const float diagonal = play.speed * std::sqrt(2.0f) / 2.0f;
  const bool fenced = script.game.section == 10;
  ui::Image& player = *gam.Player;
  for (int facing = 0; facing < static_cast<int>(kHeadings.size()); ++facing) {
    if (!ruleHolds(play, facing)) continue;
    play.facing = static_cast<std::int16_t>(facing);
    const Heading h = kHeadings[facing];
    const float step = h.diagonal() ? diagonal : straight;
    if (fenced && crossesFence(player, *gam.Background[0], h, step)) continue;
    player.left = player.left + static_cast<float>(h.x) * step;
    player.top = player.top + static_cast<float>(h.y) * step;
  }
}

void animateWalk(FrmGam& gam) {
  // Its own order of the rules; the last that holds shows.
  static constexpr std::array<int, 8> kOrder = {0, 1, 2, 7, 4, 3, 5, 6};
  static constexpr std::array<FigurePose, 4> kPoses = {FigurePose::Walking1, FigurePose::Standing,
                                                       FigurePose::Walking2, FigurePose::Standing};
  PlayState& play = gam.state().play;
  int shown = -1;
  for (int facing : kOrder)
    if (ruleHolds(play, facing)) shown = facing;
  if (shown >= 0) gam.Player->setPicture(figurePicture(shown, kPoses[play.walkFrame & 3]));
  play.walkFrame = static_cast<std::int16_t>(play.walkFrame >= 3 ? 0 : play.walkFrame + 1);
}

void recentreView(FrmGam& gam) {
  // The box the figure's corner may roam in before the view follows it; scrolling 4 ("5",
  // "Permanently") leaves only the centre.
  const float s = gam.state().settings.scrolling;
  ui::Image& player = *gam.Player;
  if (player.left >= 124 * s && player.left <= 992 - 124 * s && player.top >= 76 * s &&
      player.top <= 608 - 76 * s)
    return;

  // The whole scene moves back by the figure's offset from home, in whole pixels.
  const float dx = static_cast<float>(roundHalfEven(player.left - kHomeLeft));
  const float dy = static_cast<float>(roundHalfEven(player.top - kHomeTop));
  player.left = kHomeLeft;
  player.top = kHomeTop;
  auto shift = [dx, dy](ui::Item& item) {
    item.left -= dx;
    item.top -= dy;
  };
  for (ui::Image* vorlak : gam.Vorlak)
    if (vorlak->visible) shift(*vorlak);
  // An insect shrinks to a dot until its next flight draws its stroke again.
  for (ui::Line* insect : gam.Insect) {
    insect->x1 -= dx;
    insect->y1 -= dy;
    insect->x2 = insect->x1;
    insect->y2 = insect->y1;
  }
  for (ui::Image* object : gam.Object)
    if (object->visible) shift(*object);
  // Items waiting off the field move too.
  for (ui::Image* item : gam.specialItems()) shift(*item);
  shift(*gam.Key);
  shift(*gam.Exit);
  shift(*gam.Points);
  for (ui::Shape* frame : gam.Background) shift(*frame);
  gam.Ray->x1 -= dx;
  gam.Ray->y1 -= dy;
  gam.Ray->x2 -= dx;
  gam.Ray->y2 -= dy;
}

}  // namespace skarrow
