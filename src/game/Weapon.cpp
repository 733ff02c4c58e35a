#include <algorithm>
#include <cmath>
#include <string>

#include "game/FigurePictures.h"
#include "game/FrmGam.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "game/WeaponMath.h"
#include "script/Rounding.h"
#include "script/Script.h"
#include "ui/Gallery.h"

namespace skarrow {
namespace {

// The distance the shot must cross when nothing is there to shoot at.
constexpr double kNoTarget = 99999;
// The figure and the Vorlaks are 32 pixels wide; the exit may land anywhere in the fence less
// its own 32 pixels.
constexpr float kHalfFigure = 16;
constexpr float kFenceRoom = 768;

struct Target {
  int index = -1;
  double gap = kNoTarget;
};

// The visible Vorlak with the smallest gap between its edge and the figure's, measured on whole
// pixels; the lower index wins a tie.
Target nearestVorlak(const FrmGam& gam, const PlayState& play) {
  Target best;
  const int count = std::clamp<int>(play.vorlakCount, 0, kVorlakSlots);
  for (int i = 0; i < count; ++i) {
    const ui::Image& vorlak = *gam.Vorlak[i];
    if (!vorlak.visible) continue;
    double dx = roundHalfEven(gam.Player->left - vorlak.left);
    double dy = roundHalfEven(gam.Player->top - vorlak.top);
    double gap = std::sqrt(dx * dx + dy * dy) - 32;
    if (gap < best.gap) best = {i, gap};
  }
  return best;
}

// Yellow for a weak weapon, red for a strong one.
ui::Color rayColour(std::int16_t power) {
  return ui::rgb(
      255, static_cast<std::uint8_t>(std::clamp(roundHalfEven(2.55 * (100 - power)), 0, 255)), 0);
}

std::int32_t pointsForKill(const GameState& game) {
  if (game.section != 10) return 250;
  return game.level >= 9 ? 100000 : game.level * 10000;
}

void destroyVorlak(FrmGam& gam, int i) {
  Script& script = gam.state();
  GameState& game = script.game;
  gam.Vorlak[i]->visible = false;
  std::int32_t points = pointsForKill(game);
  addScore(gam, points);
  const bool finalSection = game.section == 10;
  if (!finalSection) {
    game.kills = saturate16(game.kills + 1);
    gam.lblKll->setText(formatDigits(game.kills, 4));
  }
  showPopupOn(gam, *gam.Vorlak[i], std::to_string(points));
  if (finalSection) {
    placeExitInsideFence(gam);
    if (!gam.Insect[0]->visible) script.playMusic("Interlude");
  }
}

}  // namespace

void shoot(FrmGam& gam) {
  Script& script = gam.state();
  PlayState& play = script.play;
  const GameState& game = script.game;
  if (play.weaponReloading) return;

  Target target = nearestVorlak(gam, play);
  // The figure must stand still, and a Vorlak closer than a figure's width blocks the shot.
  if (target.gap < 0 || target.gap > game.range || play.anyArrow()) return;
  ui::Image& vorlak = *gam.Vorlak[target.index];
  ui::Image& player = *gam.Player;

  play.shotAngle = shotAngleOf(vorlak.left - player.left, vorlak.top - player.top);
  play.facing = facingForAngle(play.shotAngle);
  player.setPicture(figurePicture(play.facing, FigurePose::Firing));
  script.playEffect("Shot");

  ui::Line& ray = *gam.Ray;
  ray.x1 = player.left + kHalfFigure;
  ray.y1 = player.top + kHalfFigure;
  ray.x2 = vorlak.left + kHalfFigure;
  ray.y2 = vorlak.top + kHalfFigure;
  ray.placeAnew();
  ray.color = rayColour(game.power);
  ray.visible = true;
  gam.tmrClr->start();

  play.lastShotTick = play.tickCount;
  play.weaponReloading = true;
  gam.setWeaponLamp(false);

  float& strength = play.vorlakStrength[target.index];
  double hit = 2.0 * script.random.next() * game.power *
               shotFalloff(target.gap, game.range, game.efficiency);
  strength = static_cast<float>(strength - hit);
  // Exactly 0 strength is still alive.
  if (strength < 0) destroyVorlak(gam, target.index);
}

void zap(FrmGam& gam) {
  Script& script = gam.state();
  PlayState& play = script.play;
  script.playEffect("Zap");
  script.app.pad().rumble(ui::Rumble::Zap);
  ui::Shape& flash = *gam.Flash;
  flash.left = 0;
  flash.top = 0;
  flash.width = 1024;
  flash.height = 640;
  flash.visible = true;
  gam.tmrClr->start();
  const int count = std::clamp<int>(play.vorlakCount, 0, kVorlakSlots);
  for (int i = 0; i < count; ++i)
    if (gam.Vorlak[i]->visible) play.vorlakStrength[i] *= 0.75f;
}

void clearShot(FrmGam& gam) {
  if (gam.Ray->visible) {
    gam.Ray->visible = false;
    gam.Player->setPicture(figurePicture(gam.state().play.facing, FigurePose::Standing));
  }
  gam.Flash->visible = false;
  gam.tmrClr->stop();
}

void placeExitInsideFence(FrmGam& gam) {
  Random& random = gam.state().random;
  const ui::Shape& fence = *gam.Background[0];
  gam.Exit->left = fence.left + random.next() * kFenceRoom;
  gam.Exit->top = fence.top + random.next() * kFenceRoom;
  gam.Exit->placeAnew();
  gam.Exit->visible = true;
}

}  // namespace skarrow
