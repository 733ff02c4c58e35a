#include "game/FrmGam.h"

#include <string>

#include "app/FrmMnu.h"
#include "game/FigurePictures.h"
#include "game/GentleLook.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "script/Styles.h"
#include "ui/Gallery.h"

namespace skarrow {
namespace {

namespace c = ui::colors;
constexpr float kPanelTop = 640;
constexpr ui::Color kTitleGreen = c::kNoteGreen;
constexpr std::array<ui::Color, 5> kFrameColours = {ui::rgb(0, 0, 255), ui::rgb(0, 224, 224),
                                                    ui::rgb(0, 192, 0), ui::rgb(160, 160, 0),
                                                    ui::rgb(128, 0, 0)};

std::string indexed(const char* name, size_t i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// A panel position (relative to the status panel) on the screen.
ui::Rect onPanel(float x, float y, float w, float h) { return {x, kPanelTop + y, w, h}; }

}  // namespace

// No item exists yet: the pointers stay null until load has run.
FrmGam::FrmGam(Script& script) : GameScreen(script, "frmGam") {
  backColor = c::kBlack;
  pad.play = true;  // a gamepad's directions are held like the arrow keys
}

void FrmGam::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Play);
  addPlayingArea();
  addStatusPanel();
  addTimers();
  // The Vorlaks and the figure were added without a picture, so they get their first one here,
  // while still hidden.
  for (ui::Image* vorlak : Vorlak) vorlak->setPicture(ui::Gallery::get("Vorlak0"));
  Player->setPicture(figurePicture(0, FigurePose::Standing));
}

void FrmGam::addPlayingArea() {
  for (size_t k = 0; k < Background.size(); ++k) {
    ui::Shape& frame = addShape(indexed("Background", k), ui::ShapeKind::Rectangle, {});
    frame.borderColor = kFrameColours[k];
    Background[k] = &frame;
  }
  Exit = &addImage("Exit", 0, 0, ui::Gallery::get("Exit0"));
  auto special = [this](const char* name, const char* picture) {
    return &addImage(name, kOffField, kOffField, ui::Gallery::get(picture));
  };
  Surprise = special("Surprise", "Surprise");
  Treasure = special("Treasure", "Treasure");
  ZapFlash = special("ZapFlash", "ZapFlash");
  RedCross = special("RedCross", "RedCross");
  Clock = special("Clock", "Clock");
  Lebkuchenherz = special("Lebkuchenherz", "Lebkuchenherz");
  Key = &addImage("Key", 0, 0, ui::Gallery::get("FieldKey"));
  for (size_t i = 0; i < Object.size(); ++i)
    Object[i] = &addImage(indexed("Object", i), 0, 0, ui::Gallery::get("Cube"));
  for (size_t i = 0; i < Insect.size(); ++i) Insect[i] = &addLine(indexed("Insect", i));
  Ray = &addLine("Ray");
  Ray->color = c::kRed;
  Ray->lineWidth = 2;
  Player = &addImage("Player", kHomeLeft, kHomeTop);
  for (size_t i = 0; i < Vorlak.size(); ++i) Vorlak[i] = &addImage(indexed("Vorlak", i), 0, 0);
  Flash = &addShape("Flash", ui::ShapeKind::Rectangle, {0, 0, 1024, 640});
  Flash->filled = true;
  Flash->fillColor = c::kWhite;
  Flash->borderVisible = false;
  Points =
      &addLabel("Points", {0, 0, 0, 0}, {style::body(9.75f), c::kWhite, ui::Align::Center, true});
  for (const auto& item : items()) item->visible = false;
}

// With `autoSize` the label takes its size from its text, so those callers pass a box of 0 x 0 and
// only the position counts.
ui::Label& FrmGam::addTitle(const char* name, ui::Rect box, int textBase, ui::Align align,
                            bool autoSize) {
  ui::LabelStyle look{style::body(8.25f), kTitleGreen, align, autoSize};
  return addLabelWithTwin(name, box, look, 1, c::kBlack, script.loadText(textBase));
}

// Adds the label without a text. Eight of these labels are filled by writePanelValues before
// loading ends; lblLvl and lblTim are not among them.
ui::Label& FrmGam::addValue(const char* name, ui::Rect box) {
  return addLabelWithTwin(name, box, style::text(style::body(20.25f), c::kGreen, ui::Align::Center),
                          2);
}

ui::PictureBox& FrmGam::addGauge(const char* name, ui::Rect box, ui::Color back) {
  ui::PictureBox& gauge = addPictureBox(name, box);
  gauge.backColor = back;
  return gauge;
}

// Titles in the order level, time, key, energy, speed, fire power, the weapon values, zaps,
// score, Vorlaks and money; each gauge is drawn after its title and each value after its own.
void FrmGam::addStatusPanel() {
  using ui::Align;
  // Added before the rest of the panel, since it spans the whole 1024 x 128 and would otherwise
  // cover the titles and gauges.
  StatusScreen = &addGauge("StatusScreen", onPanel(0, 0, 1024, 128), c::kDialogGreen);
  StatusScreen->picture = ui::Gallery::get("StatusPanel");

  lblLvlTtl = &addTitle("lblLvlTtl", onPanel(16, 16, 49, 14), 6010);
  lblLvl = &addValue("lblLvl", onPanel(16, 24, 49, 33));
  lblTimTtl = &addTitle("lblTimTtl", onPanel(80, 16, 65, 14), 6020);
  lblTim = &addValue("lblTim", onPanel(80, 24, 65, 33));
  lblKeyTtl = &addTitle("lblKeyTtl", onPanel(160, 16, 65, 14), 6140);
  picKey = &addGauge("picKey", onPanel(176, 32, 33, 17), c::kBlack);

  lblEngTtl = &addTitle("lblEngTtl", onPanel(16, 64, 127, 14), 6030, Align::Left);
  // Empty until drawn from the energy: a game resumed without energy shows an empty bar.
  picEngShd = &addGauge("picEngShd", onPanel(17, 81, 0, 32), c::kBlack);
  // Stands one pixel left of and above its shadow, which is added first so that it shows only at
  // the right and bottom edges.
  picEng = &addGauge("picEng", onPanel(16, 80, 0, 32), c::kGreen);
  // Like the other draw calls below, this comes after its gauge is added, as the pointers are null
  // before that.
  drawEnergyBar(*this);

  lblSpdTtl = &addTitle("lblSpdTtl", onPanel(196, 56, 121, 14), 6040, Align::Right);
  picSpdShd = &addGauge("picSpdShd", onPanel(285, 17, 32, 40), c::kBlack);
  // Three layers: the black shadow one pixel off, this darker green, and the bright picSpd in the
  // very same box on top.
  picSpdBgr = &addGauge("picSpdBgr", onPanel(284, 16, 32, 40), ui::rgb(0, 170, 0));
  picSpd = &addGauge("picSpd", onPanel(284, 16, 32, 40), c::kGreen);
  drawSpeedGauge(*this);

  shpFirRdyShd = &addShape("shpFirRdyShd", ui::ShapeKind::Circle, onPanel(377, 33, 33, 33));
  shpFirRdyShd->filled = true;
  shpFirRdyShd->fillColor = c::kBlack;
  shpFirRdyShd->borderColor = c::kBlack;
  shpFirRdyShd->borderWidth = 2;
  shpFirRdy = &addShape("shpFirRdy", ui::ShapeKind::Circle, onPanel(376, 32, 33, 33));
  shpFirRdy->filled = true;
  shpFirRdy->borderWidth = 2;
  // Gives the lamp its first fill and border colours, so it must follow the creation of shpFirRdy.
  // The panel opens with the weapon shown as ready.
  setWeaponLamp(true);

  lblFirTtl = &addTitle("lblFirTtl", onPanel(416, 16, 300, 17), 6050);
  picFirShd = &addGauge("picFirShd", onPanel(417, 33, 300, 32), c::kBlack);
  picFir = &addGauge("picFir", onPanel(416, 32, 300, 32), c::kBlack);
  drawFirePowerBar(*this);

  lblPowTtl = &addTitle("lblPowTtl", onPanel(420, 72, 0, 0), 6060, Align::Center, true);
  lblPow = &addValue("lblPow", onPanel(416, 80, 41, 33));
  lblEffTtl = &addTitle("lblEffTtl", onPanel(480, 72, 0, 0), 6070, Align::Center, true);
  lblEff = &addValue("lblEff", onPanel(488, 80, 41, 33));
  lblRngTtl = &addTitle("lblRngTtl", onPanel(570, 72, 0, 0), 6080, Align::Center, true);
  lblRng = &addValue("lblRng", onPanel(560, 80, 57, 33));
  lblRldTtl = &addTitle("lblRldTtl", onPanel(644, 72, 0, 0), 6090, Align::Center, true);
  lblRld = &addValue("lblRld", onPanel(652, 80, 65, 33));
  lblZapTtl = &addTitle("lblZapTtl", onPanel(748, 72, 41, 17), 6100);
  lblZap = &addValue("lblZap", onPanel(748, 80, 41, 33));
  lblScrTtl = &addTitle("lblScrTtl", onPanel(856, 16, 145, 17), 6110);
  lblScr = &addValue("lblScr", onPanel(848, 24, 161, 33));
  lblKllTtl = &addTitle("lblKllTtl", onPanel(848, 72, 73, 17), 6120);
  lblKll = &addValue("lblKll", onPanel(848, 80, 73, 33));
  lblMnyTtl = &addTitle("lblMnyTtl", onPanel(936, 72, 73, 17), 6130);
  lblMny = &addValue("lblMny", onPanel(936, 80, 73, 33));
  lblScr->setColor(c::kGreen);
  // Has to wait until all eight value labels exist, since it uses their pointers unchecked.
  writePanelValues();
  drawGaugeGrids(*this);
}

void FrmGam::addTimers() {
  tmrTim = &addTimer("tmrTim", 40, false);
  tmrPlyMov = &addTimer("tmrPlyMov", 0, true);
  tmrClr = &addTimer("tmrClr", 40, false);
  tmrScr = &addTimer("tmrScr", 40, false);
  tmrExt = &addTimer("tmrExt", 1000, false);
  tmrEngBlk = &addTimer("tmrEngBlk", 1000, false);
  wirePlayTimers(*this);
  useGentleLook(*this);
}

// Recolours only the front circle; the shadow behind it stays black.
void FrmGam::setWeaponLamp(bool ready) {
  shpFirRdy->fillColor = ready ? c::kGreen : c::kRed;
  shpFirRdy->borderColor = ready ? ui::rgb(0, 192, 0) : ui::rgb(192, 0, 0);
}

// The labels do not follow the game by themselves: after a change to one of these figures its
// label must be written again. Energy, level and time left are not covered here.
void FrmGam::writePanelValues() {
  const GameState& g = script.game;
  lblPow->setText(formatDigits(g.power, 2));
  lblEff->setText(formatDigits(g.efficiency, 2));
  lblRng->setText(formatDigits(g.range, 3));
  lblRld->setText(formatReloadTime(g.reloadTime));
  lblZap->setText(formatDigits(g.zaps, 2));
  lblScr->setText(formatDigits(g.score, 8));
  lblKll->setText(formatDigits(g.kills, 4));
  lblMny->setText(formatDigits(g.money, 4));
}

// Kept apart from the other values because the time lives in `script.play`, not in the game state,
// and can be rewritten without touching the other labels.
void FrmGam::writeTimeLeft() { lblTim->setText(formatTimeLeft(script.play.timeLeft)); }

// Key and focus events carry no logic here; the rules receive the screen itself and work on its
// public items.
void FrmGam::keyDown(int key) { arrowPressed(*this, key); }
void FrmGam::keyUp(int key) { playKeyReleased(*this, key); }
void FrmGam::focusLost() { playFocusLost(*this); }

}  // namespace skarrow
