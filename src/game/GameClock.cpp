/*
 * Runs one tick of play: gameTick advances the counter and calls the rules in a fixed order, all
 * of them working on the shared PlayState and the playfield's items. Slower events hang on the
 * remainder of tickCount, and 25 ticks of 40 ms make one second. The energy is judged last, after
 * movement, attacks and the exit check, and either redraws the bar or ends the game.
 */
#include <cmath>

#include "game/FrmGam.h"
#include "game/FrmOvr.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "script/Rounding.h"

namespace skarrow {
namespace {

// A third of the full energy of 100, about 33.3.
constexpr float kLowEnergy = 100.0f / 3.0f;

// A special item goes to a random place of the section (two fresh draws) or off the field.
void placeSpecialInSection(FrmGam& gam, ui::Image& item) {
  Script& s = gam.state();
  float size = s.play.sectionSize;
  const ui::Shape& frame = *gam.Background[0];
  // The section is a square centred in an 800-pixel field. At size 400 the margin is 200, and with
  // 16 pixels held back for the item the offset runs from 200 to just under 584.
  item.left = static_cast<float>(frame.left + (size - 16) * s.random.next() + (800 - size) / 2.0);
  item.top = static_cast<float>(frame.top + (size - 16) * s.random.next() + (800 - size) / 2.0);
  item.placeAnew();
}

void rollSpecial(FrmGam& gam, ui::Image& item, float chance) {
  if (gam.state().random.next() < chance) {
    placeSpecialInSection(gam, item);
  } else {
    // A failed roll also removes an item still lying there, so an uncollected one keeps its place
    // only until the next roll.
    item.left = kOffField;
    item.top = kOffField;
    item.placeAnew();
  }
}

void countTimeDown(FrmGam& gam, bool final) {
  PlayState& p = gam.state().play;
  if (p.timeLeft <= 0 || p.tickCount % 25 != 0 || final) return;
  p.timeLeft -= 1;
  gam.writeTimeLeft();
  if (p.timeLeft <= 30) gam.lblTim->setColor(ui::colors::kRed);
}

void warnOfLowEnergy(FrmGam& gam) {
  Script& s = gam.state();
  if (s.game.energy < kLowEnergy) {
    if (!gam.tmrEngBlk->enabled()) gam.tmrEngBlk->start();
    if (s.play.tickCount % 75 == 0) s.playVoice("LowEnergy");
  } else {
    gam.tmrEngBlk->stop();
    gam.picEng->visible = true;
    gam.picEngShd->visible = true;
  }
}

void animateVorlaks(FrmGam& gam) {
  // Looked up once and kept for all later ticks. Frame 0 is Vorlak1, so the pictures cycle 1, 2,
  // 0.
  static const std::array<ui::Picture, 3> kFrames = {
      ui::Gallery::get("Vorlak1"), ui::Gallery::get("Vorlak2"), ui::Gallery::get("Vorlak0")};
  PlayState& p = gam.state().play;
  if (p.tickCount % 2 != 0) return;
  const ui::Picture& picture = kFrames[static_cast<size_t>(p.vorlakFrame)];
  for (int i = 0; i < p.vorlakCount; ++i) {
    ui::Image& vorlak = *gam.Vorlak[static_cast<size_t>(i)];
    if (vorlak.visible) vorlak.setPicture(picture);
  }
  p.vorlakFrame = static_cast<std::int16_t>((p.vorlakFrame + 1) % 3);
}

void moveSpecialItems(FrmGam& gam, bool final) {
  Script& s = gam.state();
  const std::int32_t tick = s.play.tickCount;
  const int level = s.game.level;
  // Rolls come faster with the level: every 250 ticks (10 seconds) at level 1, every 50 (2
  // seconds) at level 9. The final section's surprise has half that period, 125 and 25 ticks.
  const int period = 275 - 25 * level;
  const int surprisePeriod = final ? roundHalfEven(12.5 * (11 - level)) : period;
  if (tick % surprisePeriod == 0) rollSpecial(gam, *gam.Surprise, 0.5f);
  if (!final && tick % period == 0)
    for (ui::Image* item : {gam.Treasure, gam.ZapFlash, gam.RedCross, gam.Clock})
      rollSpecial(gam, *item, 0.01f);
  if (level == 9 && !final && tick % 100 == 0) {
    // The draw stands before the range test, so a random number is used up even when the range is
    // already 999.
    if (s.random.next() < 0.001f && s.game.range != 999)
      placeSpecialInSection(gam, *gam.Lebkuchenherz);
    else
      gam.Lebkuchenherz->left = gam.Lebkuchenherz->top = kOffField;
    gam.Lebkuchenherz->placeAnew();
  }
}

// Time is up: the swarm comes, once a section.
void letInsectsLoose(FrmGam& gam, bool final) {
  Script& s = gam.state();
  // The first insect stands for the whole swarm: once it is visible, nothing below runs again.
  if (gam.Insect[0]->visible) return;
  // countTimeDown skips the final section, so the 1 awaited there is not reached by counting down.
  if (!(final ? s.play.timeLeft == 1 : s.play.timeLeft == 0)) return;
  if (!final) s.playVoice("OutOfTime");
  if (s.play.currentMusic != 10) {
    s.playMusic("Game10");
    s.play.currentMusic = 10;
  }
  for (ui::Line* insect : gam.Insect) insect->visible = true;
  for (ui::Image* item : gam.specialItems()) item->visible = false;
}

void rearmWeapon(FrmGam& gam) {
  PlayState& p = gam.state().play;
  const GameState& g = gam.state().game;
  // 0.025 ticks per millisecond is one tick per 40 ms: a reload time of 2500 gives 62.5, so the
  // weapon is ready on the 63rd tick after the shot.
  if (p.weaponReloading && p.tickCount >= p.lastShotTick + 0.025 * g.reloadTime) {
    p.weaponReloading = false;
    gam.setWeaponLamp(true);
  }
}

// The energy is gone: the clock stops for good, the kills multiply the score, and the game over
// screen takes over.
void endGame(FrmGam& gam) {
  Script& s = gam.state();
  gam.tmrTim->stop();
  gam.tmrEngBlk->stop();
  gam.tmrExt->stop();  // a game over in the tick that reached the exit: the game over wins
  gam.picEng->visible = false;
  gam.picEngShd->visible = false;
  gam.picSpd->visible = false;
  s.play.speed = 0;
  // Must come before the panel text and the next screen, since both finishGame and the label take
  // the score from the game state.
  applyFinalScore(s.game);
  gam.lblScr->setText(formatDigits(s.game.score, 8));
  gam.lblScr->setColor(ui::colors::kGold);
  openScreen<FrmOvr>(s);
}

}  // namespace

void applyFinalScore(GameState& game) {
  // With 500 kills the factor is 1.25: a score of 1010 becomes 1262.5, which is 25.25 fifties,
  // rounded to 25 and so 1250. The work is done in double and capped before the cast, because a
  // value beyond 32 bits cannot be converted.
  double factor = std::pow(game.kills / 1000.0, 2) + 1;
  double score = 50.0 * std::nearbyint(static_cast<double>(game.score) * factor / 50);
  game.score = score >= INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(score);
}

void gameTick(FrmGam& gam) {
  Script& s = gam.state();
  PlayState& p = s.play;
  const bool final = s.game.section == 10;
  p.tickCount += 1;
  countTimeDown(gam, final);
  warnOfLowEnergy(gam);
  // countTimeDown has already taken off this second, so the voice says the number now left, from
  // 10 down to 1.
  if (p.tickCount % 25 == 0 && p.timeLeft > 0 && p.timeLeft < 11 && !final)
    s.playVoice(static_cast<int>(p.timeLeft));
  animateVorlaks(gam);
  moveSpecialItems(gam, final);
  letInsectsLoose(gam, final);
  rearmWeapon(gam);
  movePlayer(gam);
  drawSpeedGauge(gam);
  recentreView(gam);
  collectItems(gam);
  moveVorlaks(gam);
  moveInsects(gam);
  checkExit(gam);
  if (s.game.energy > 0)
    drawEnergyBar(gam);
  else
    endGame(gam);
}

}  // namespace skarrow
