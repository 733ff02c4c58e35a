#pragma once
#include <cstdint>
#include <string_view>

// The rules of play, as plain functions of the game's state (reached through the playfield's
// `state()`) and the playfield's items. One file per concern; a tick allocates nothing.
namespace skarrow {

class FrmGam;
struct GameState;
namespace ui {
class Image;
}

// game/SectionSetup.cpp: lays out the next section (ordinary, final or bonus).
void setupSection(FrmGam& gam);
void placeVorlak(FrmGam& gam, int i);
void placeInsect(FrmGam& gam, int i);
void placeExit(FrmGam& gam);
// The key is found: the exit opens and the panel shows the key.
void openExit(FrmGam& gam);
// The full time of an ordinary section of this size, in seconds (4:00 at 1000 pixels).
std::int32_t fullSectionTime(std::int16_t sectionSize);

// game/StatusPanel.cpp: the three gauges and the blinking energy bar.
void drawEnergyBar(FrmGam& gam);
void drawSpeedGauge(FrmGam& gam);
void drawFirePowerBar(FrmGam& gam);
void blinkEnergyBar(FrmGam& gam);
void drawGaugeGrids(FrmGam& gam);

// game/GameClock.cpp: one 40-ms tick of play.
void gameTick(FrmGam& gam);
// The score at the end of a game: grown by the square of the thousands of Vorlaks destroyed and
// rounded to a multiple of 50.
void applyFinalScore(GameState& game);

// game/SectionEnd.cpp: the exit, the second after it, and the empty playfield.
void checkExit(FrmGam& gam);
void exitTimerFired(FrmGam& gam);
void clearPlayfield(FrmGam& gam);

// game/Movement.cpp: the figure, its walking pictures and the view.
void movePlayer(FrmGam& gam);
void animateWalk(FrmGam& gam);
void recentreView(FrmGam& gam);

// game/PlayKeys.cpp: the keys of play.
void arrowPressed(FrmGam& gam, int key);
void playKeyReleased(FrmGam& gam, int key);
void playFocusLost(FrmGam& gam);

// game/Vorlaks.cpp: the Vorlaks' pursuit and bites, the insects' swarm and stings.
void moveVorlaks(FrmGam& gam);
void moveInsects(FrmGam& gam);

// game/Weapon.cpp: the shot at the nearest Vorlak, the zap, and clearing ray and flash.
void shoot(FrmGam& gam);
void zap(FrmGam& gam);
void clearShot(FrmGam& gam);
// The exit of the final section at a random spot inside the fence (two draws), shown.
void placeExitInsideFence(FrmGam& gam);

// game/Collecting.cpp: what the figure touches, and the floating points.
void collectItems(FrmGam& gam);
void showPopupAboveFigure(FrmGam& gam, std::string_view text);
void showPopupOn(FrmGam& gam, const ui::Image& image, std::string_view text);
void animatePopup(FrmGam& gam);
// Score and money gained, shown on the panel at once (saturating at their limits).
void addScore(FrmGam& gam, std::int32_t points);
void addMoney(FrmGam& gam, std::int16_t amount);

// Wires the playfield's timers to their rules.
void wirePlayTimers(FrmGam& gam);

}  // namespace skarrow
