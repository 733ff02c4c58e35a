#include <cmath>

#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "game/SquareRoots.h"
#include "script/Rounding.h"

namespace skarrow {
namespace {

// The offset from a point to another in whole pixels, and its length.
struct Offset {
  float dx, dy, dist;
};

Offset offsetBetween(float fromX, float fromY, float toX, float toY) {
  const float dx = static_cast<float>(roundHalfEven(toX - fromX));
  const float dy = static_cast<float>(roundHalfEven(toY - fromY));
  return {dx, dy, std::sqrt(dx * dx + dy * dy)};
}

// An insect's stroke: its second end point a little way from its first.
void drawStroke(ui::Line& insect, Random& random) {
  insect.x2 = insect.x1 + random.next() * 6.0f - 3.0f;
  insect.y2 = insect.y1 + random.next() * 6.0f - 3.0f;
}

}  // namespace

void moveVorlaks(FrmGam& gam) {
  Script& script = gam.state();
  PlayState& play = script.play;
  const ui::Image& player = *gam.Player;
  for (int i = 0; i < kVorlakSlots; ++i) {
    ui::Image& vorlak = *gam.Vorlak[i];
    if (!vorlak.visible) continue;
    // Both are 32 x 32, so corner to corner is also centre to centre.
    const Offset o = offsetBetween(vorlak.left, vorlak.top, player.left, player.top);
    if (o.dist >= play.vorlakSight[i]) continue;  // out of sight: it rests

    // Slower when wounded, faster when near.
    const float maxStrength = play.vorlakMaxStrength[i];
    const float health = rootOfOneMinusSquare((maxStrength - play.vorlakStrength[i]) / maxStrength);
    const float nearness = rootOfOneMinusSquare(o.dist / play.vorlakSight[i]);
    play.vorlakStep[i] = script.random.next() * play.vorlakMaxStep[i] * health * nearness;

    // Walking needs dist >= 24 at least, so dist is never 0 here; in contact it bites instead.
    if (o.dist - 24.0f >= play.vorlakStep[i]) {
      vorlak.left = vorlak.left + play.vorlakStep[i] * o.dx / o.dist;
      vorlak.top = vorlak.top + play.vorlakStep[i] * o.dy / o.dist;
    } else {
      script.game.energy =
          script.game.energy - script.random.next() * 0.01f * play.vorlakStrength[i];
      script.app.pad().rumble(ui::Rumble::Bite);
    }
  }
}

void moveInsects(FrmGam& gam) {
  Script& script = gam.state();
  Random& random = script.random;
  // Towards the figure's centre.
  const float targetX = gam.Player->left + 16.0f;
  const float targetY = gam.Player->top + 16.0f;
  for (ui::Line* line : gam.Insect) {
    ui::Line& insect = *line;
    if (!insect.visible) continue;
    const auto green = static_cast<std::uint8_t>(roundHalfEven(128.0f + random.next() * 127.0f));
    insect.color = ui::rgb(0, green, 0);

    // Everything below uses the distance measured before the jitter.
    const Offset o = offsetBetween(insect.x1, insect.y1, targetX, targetY);
    const float wildness = o.dist + 1.0f;
    insect.x1 = insect.x1 + random.next() * 4000.0f / wildness - 2000.0f / wildness;
    insect.y1 = insect.y1 + random.next() * 4000.0f / wildness - 2000.0f / wildness;
    drawStroke(insect, random);

    if (o.dist < 16.0f) {  // it stings and stays where it was flung
      script.game.energy = script.game.energy - random.next();
      script.app.pad().rumble(ui::Rumble::Bite);
      continue;
    }
    insect.x1 = insect.x1 + random.next() * 10.0f * o.dx / o.dist;
    insect.y1 = insect.y1 + random.next() * 10.0f * o.dy / o.dist;
    drawStroke(insect, random);
  }
}

}  // namespace skarrow
