#include <cmath>

#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "game/WeaponMath.h"
#include "script/Rounding.h"

namespace skarrow {
namespace {

constexpr ui::Color kGridGreen = ui::rgb(0, 128, 0);
constexpr ui::Color kFireGrid = ui::rgb(0, 85, 0);

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(roundHalfEven(value)); }

// The grid of 3-pixel columns shared by the energy and fire power bars: a line between columns
// and a point at the top and bottom of each.
void drawColumnGrid(ui::PictureBox& bar, ui::Color colour) {
  for (int i = 0; i < 100; ++i) {
    float x = 3.0f * i;
    bar.drawLine(x, 0, x, 32, colour);
    bar.drawPoint(x + 1, 0, colour);
    bar.drawPoint(x + 2, 31, colour);
  }
}

void drawSpeedGrid(ui::PictureBox& box) {
  for (int i = 0; i < 10; ++i) {
    float y = 4.0f * i;
    box.drawLine(0, y, 32, y, kGridGreen);
    box.drawLine(0, y + 1, 2, y + 1, kGridGreen);
    box.drawLine(30, y + 3, 32, y + 3, kGridGreen);
    box.drawPoint(0, y + 2, kGridGreen);
    box.drawPoint(31, y + 2, kGridGreen);
  }
}

}  // namespace

// One energy point is 3 pixels: green at 100, yellow at 50, red towards 0.
void drawEnergyBar(FrmGam& gam) {
  float energy = gam.state().game.energy;
  if (energy <= 0) return;
  float width = static_cast<float>(roundHalfEven(energy) * 3);
  gam.picEng->width = width;
  gam.picEngShd->width = width;
  std::uint8_t red = energy > 50 ? channel(510 - 5.1 * energy) : 255;
  std::uint8_t green = energy > 50 ? 255 : channel(5.1 * energy);
  gam.picEng->backColor = ui::rgb(red, green, 0);
}

// One speed unit is 4 pixels; the gauge grows upwards from the panel's y = 56.
void drawSpeedGauge(FrmGam& gam) {
  float speed = gam.state().play.speed;
  ui::PictureBox& gauge = *gam.picSpd;
  if (speed > 0) {
    gauge.height = static_cast<float>(roundHalfEven(speed) * 4);
    gauge.visible = true;
  } else {
    gauge.visible = false;
  }
  gauge.top = gam.picSpdBgr->top + 40 - gauge.height;
}

// The grids of the energy bar and the speed gauge never change, whatever the bar's width and
// colour or the gauge's height: they are drawn once, when the playfield opens, not every tick.
void drawGaugeGrids(FrmGam& gam) {
  drawColumnGrid(*gam.picEng, kGridGreen);
  drawSpeedGrid(*gam.picSpd);
  drawSpeedGrid(*gam.picSpdBgr);
}

// Column i stands for the distance 3.2 i: the power of a shot there without its random factor,
// black at 0, yellow at 50, red at 100, and black beyond the range.
void drawFirePowerBar(FrmGam& gam) {
  const GameState& g = gam.state().game;
  ui::PictureBox& bar = *gam.picFir;
  bar.clear();
  for (int i = 0; i < 100; ++i) {
    double distance = 3.2 * i;
    ui::Color colour = ui::colors::kBlack;
    if (g.range >= distance) {
      double q = g.power * shotFalloff(distance, g.range, g.efficiency);
      colour = q > 50 ? ui::rgb(255, channel(5.1 * (100 - q)), 0)
                      : ui::rgb(channel(5.1 * q), channel(5.1 * q), 0);
    }
    float x = 3.0f * i;
    bar.drawLine(x + 1, 0, x + 1, 32, colour);
    bar.drawLine(x + 2, 0, x + 2, 32, colour);
  }
  drawColumnGrid(bar, kFireGrid);
}

// Dark for a quarter second, lit for three quarters; in the gentle look a slow pulse instead.
void blinkEnergyBar(FrmGam& gam) {
  if (gam.tmrEngPls) {
    if (!gam.tmrEngPls->enabled()) gam.tmrEngPls->start();
    return;
  }
  bool lit = gam.picEng->visible;
  gam.tmrEngBlk->setInterval(lit ? 250 : 750);
  gam.picEng->visible = !lit;
  gam.picEngShd->visible = !lit;
}

}  // namespace skarrow
