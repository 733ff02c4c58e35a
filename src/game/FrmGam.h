#pragma once
#include <array>

#include "script/GameScreen.h"
#include "script/GameState.h"

namespace skarrow {

// Where a special item waits while it is not on the field.
inline constexpr float kOffField = 16383;
// The figure's home: its centre on the middle of the 1024 x 640 playing area.
inline constexpr float kHomeLeft = 496;
inline constexpr float kHomeTop = 304;

// The playfield: the section around the figure in its upper 1024 x 640 pixels and the status
// panel below. The scene lives in its items, created once when the screen opens and kept in
// fixed arrays: a Vorlak is alive while its image shows, an object uncollected while its image
// shows, the insects loose while Insect(0) shows.
class FrmGam : public GameScreen {
 public:
  explicit FrmGam(Script& script);
  void load() override;
  void keyDown(int key) override;
  void keyUp(int key) override;
  void focusLost() override;

  Script& state() const { return script; }

  // --- the playing area, back to front ----------------------------------------------------
  std::array<ui::Shape*, 5> Background{};
  ui::Image* Exit = nullptr;
  ui::Image* Surprise = nullptr;
  ui::Image* Treasure = nullptr;
  ui::Image* ZapFlash = nullptr;
  ui::Image* RedCross = nullptr;
  ui::Image* Clock = nullptr;
  ui::Image* Lebkuchenherz = nullptr;
  ui::Image* Key = nullptr;
  std::array<ui::Image*, kObjectSlots> Object{};
  std::array<ui::Line*, kInsectSlots> Insect{};
  ui::Line* Ray = nullptr;
  ui::Image* Player = nullptr;
  std::array<ui::Image*, kVorlakSlots> Vorlak{};
  ui::Shape* Flash = nullptr;
  ui::Label* Points = nullptr;
  // The six special items in the order the clock moves them.
  std::array<ui::Image*, 6> specialItems() const {
    return {Surprise, Treasure, ZapFlash, RedCross, Clock, Lebkuchenherz};
  }

  // --- the status panel -------------------------------------------------------------------
  ui::PictureBox* StatusScreen = nullptr;
  ui::Label* lblLvlTtl = nullptr;
  ui::Label* lblLvl = nullptr;
  ui::Label* lblTimTtl = nullptr;
  ui::Label* lblTim = nullptr;
  ui::Label* lblKeyTtl = nullptr;
  ui::PictureBox* picKey = nullptr;
  ui::Label* lblSpdTtl = nullptr;
  ui::PictureBox* picSpdBgr = nullptr;
  ui::PictureBox* picSpdShd = nullptr;
  ui::PictureBox* picSpd = nullptr;
  ui::Label* lblEngTtl = nullptr;
  ui::PictureBox* picEngShd = nullptr;
  ui::PictureBox* picEng = nullptr;
  ui::Shape* shpFirRdyShd = nullptr;
  ui::Shape* shpFirRdy = nullptr;
  ui::Label* lblFirTtl = nullptr;
  ui::PictureBox* picFirShd = nullptr;
  ui::PictureBox* picFir = nullptr;
  ui::Label* lblPowTtl = nullptr;
  ui::Label* lblPow = nullptr;
  ui::Label* lblEffTtl = nullptr;
  ui::Label* lblEff = nullptr;
  ui::Label* lblRngTtl = nullptr;
  ui::Label* lblRng = nullptr;
  ui::Label* lblRldTtl = nullptr;
  ui::Label* lblRld = nullptr;
  ui::Label* lblZapTtl = nullptr;
  ui::Label* lblZap = nullptr;
  ui::Label* lblScrTtl = nullptr;
  ui::Label* lblScr = nullptr;
  ui::Label* lblKllTtl = nullptr;
  ui::Label* lblKll = nullptr;
  ui::Label* lblMnyTtl = nullptr;
  ui::Label* lblMny = nullptr;

  // --- timers -----------------------------------------------------------------------------
  ui::Timer* tmrTim = nullptr;     // the game clock, 40 ms
  ui::Timer* tmrPlyMov = nullptr;  // the figure's walking animation
  ui::Timer* tmrClr = nullptr;     // clears the ray and the flash
  ui::Timer* tmrScr = nullptr;     // the floating points
  ui::Timer* tmrExt = nullptr;     // the second after the exit
  ui::Timer* tmrEngBlk = nullptr;  // the blinking energy bar
  ui::Timer* tmrEngPls = nullptr;  // its slow pulse instead, in the gentle look only
  int pulseStep = 0;

  // The weapon's lamp: green when ready, red while reloading.
  void setWeaponLamp(bool ready);
  // Every value of the panel written from the game (score, money, kills, weapon, zaps).
  void writePanelValues();
  // The time left as minutes and two-digit seconds, with its shadow.
  void writeTimeLeft();

 private:
  void addPlayingArea();
  void addStatusPanel();
  void addTimers();
  ui::Label& addTitle(const char* name, ui::Rect box, int textBase,
                      ui::Align align = ui::Align::Center, bool autoSize = false);
  ui::Label& addValue(const char* name, ui::Rect box);
  ui::PictureBox& addGauge(const char* name, ui::Rect box, ui::Color back);
};

}  // namespace skarrow
