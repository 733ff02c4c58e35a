/*
 * Ends a section in two steps: checkExit halts play, books the bonus and starts tmrExt, whose tick
 * runs exitTimerFired to empty the field and open the next screen. Both steps branch on the
 * section and level kept in the game state.
 */
#include "game/FrmGam.h"
#include "game/FrmMad.h"
#include "game/FrmMsg.h"
#include "game/FrmSec.h"
#include "game/PlayRules.h"
#include "shop/FrmShp.h"

namespace skarrow {
namespace {

bool anyVisible(const auto& images) {
  for (const ui::Image* image : images)
    if (image->visible) return true;
  return false;
}

std::int32_t clearingBonus(int level) { return level == 9 ? 10000 : level * 1000; }

// Both offsets must stay under 8 pixels: with the figure at left 504, an exit at 511 counts and
// one at 512 does not.
bool figureOnExit(const FrmGam& gam) {
  const ui::Image& exit = *gam.Exit;
  const ui::Image& figure = *gam.Player;
  return exit.left > figure.left - 8 && figure.left + 8 > exit.left && exit.top > figure.top - 8 &&
         figure.top + 8 > exit.top;
}

// Time left, and a clearing bonus each for no Vorlak and no object left, all added to the score.
void scoreExitBonus(FrmGam& gam) {
  Script& s = gam.state();
  std::int32_t bonus = s.play.timeLeft * 50;
  // At level 2 with timeLeft 40 and both groups gone, the bonus is 2000 + 2000 + 2000 = 6000.
  if (!anyVisible(gam.Vorlak)) bonus += clearingBonus(s.game.level);
  if (!anyVisible(gam.Object)) bonus += clearingBonus(s.game.level);
  s.play.exitBonus = bonus;
  if (bonus > 0) showPopupAboveFigure(gam, std::to_string(bonus));
  addScore(gam, bonus);
}

}  // namespace

void checkExit(FrmGam& gam) {
  Script& s = gam.state();
  if (!gam.Exit->visible || !s.play.keyFound || !figureOnExit(gam)) return;
  s.playEffect("Exit");
  if (s.game.section == 9) s.playVoice("Skarrow");
  if (s.game.section == 10 && s.game.level != 9 && !s.play.bonusSection)
    s.playVoice("LevelCompleted");
  gam.tmrTim->stop();
  // Stopped before scoreExitBonus, which may show a popup; a stop after it would leave that popup
  // without animation ticks.
  gam.tmrScr->stop();
  gam.tmrPlyMov->setInterval(0);
  s.play.clearArrows();
  s.play.speed = 0;
  drawSpeedGauge(gam);
  if (s.game.section != 10 && !s.play.bonusSection) scoreExitBonus(gam);
  gam.tmrExt->start();
}

// One second after the exit: the next section's intro, the shop after sections 3 and 6, the
// next level after the final section, or the end of the ninth level.
void exitTimerFired(FrmGam& gam) {
  Script& s = gam.state();
  GameState& g = s.game;
  clearPlayfield(gam);
  gam.setWeaponLamp(true);
  if (g.section == 3 || g.section == 6) {
    openScreen<FrmShp>(s);
  } else if (g.section == 10 && g.level < 9) {
    g.level = static_cast<std::int16_t>(g.level + 1);
    // Setup adds 1 before using the number, so the new level opens at section 1; 0 also rules out
    // a bonus section there.
    g.section = 0;
    openScreen<FrmMsg>(s);
  } else if (g.section == 10) {
    // One past the last level, as the mark that the test below reads to end the game.
    g.level = 10;
  } else {
    openScreen<FrmSec>(s);
  }
  gam.tmrExt->stop();
  if (g.level == 10) {
    applyFinalScore(g);
    openScreen<FrmMad>(s);
    s.app.close(gam);
  }
}

void clearPlayfield(FrmGam& gam) {
  for (ui::Shape* frame : gam.Background) frame->visible = false;
  gam.Exit->visible = false;
  gam.Player->visible = false;
  for (ui::Image* vorlak : gam.Vorlak) vorlak->visible = false;
  for (ui::Line* insect : gam.Insect) insect->visible = false;
  for (ui::Image* object : gam.Object) object->visible = false;
  for (ui::Image* item : gam.specialItems()) item->visible = false;
  gam.Points->visible = false;
  gam.Key->visible = false;
}

}  // namespace skarrow
