#include "app/FrmMus.h"

#include "app/FrmMnu.h"
#include "app/JukeboxTunes.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

constexpr int kShownMs = 1250;
constexpr int kHiddenMs = 750;
constexpr float kColumnCentre[2] = {136.5f, 376.5f};
// Rows count from 1: row 1 stands at 64 and row 3 at 64 + 32 * 2 = 128.
constexpr float kFirstRowTop = 64, kRowPitch = 32;

}  // namespace

FrmMus::FrmMus(Script& script) : GameScreen(script, "frmMus"), playing_(kMenuTune) {}

void FrmMus::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Mus);
  useDialogLook();
  namespace c = ui::colors;
  using ui::Align;

  addTitle(18010);

  lblCls = &addLabelWithTwin("lblCls", {491, 8, 0, 0}, style::commandStyle(), 2, c::kBlack, "X");
  lblCls->onClick = [this] { closeJukebox(); };
  close_.add(*lblCls);
  pad.defaultCommand = lblCls;  // Enter closes, as "X" does

  for (const JukeboxTune& tune : jukeboxTunes()) {
    ui::Label& song = addLabelWithTwin("lblSng(" + std::to_string(tune.index) + ")",
                                       {0, kFirstRowTop + kRowPitch * (tune.row - 1), 0, 0},
                                       style::commandStyle(), 2, c::kBlack, quotedTitle(tune));
    song.centreOn(kColumnCentre[tune.column]);
    // The handler keeps a reference to the tune, not a copy, so the list from jukeboxTunes must
    // outlive this screen.
    song.onClick = [this, &tune] { choose(tune); };
    titles_.add(song);
    lblSng[tune.index] = &song;
  }

  // Dereferenced without a check: the menu tune has to be in the list.
  const JukeboxTune& menuTune = *findJukeboxTune(kMenuTune);
  addLabelWithTwin("lblTxt", {16, 304, 481, 17},
                   style::text(style::body(), c::kGreen, Align::Center), 2, c::kBlack,
                   script.loadText(18020));
  lblCurSng = &addLabelWithTwin("lblCurSng", {16, 328, 481, 17},
                                style::text(style::body(), c::kGold, Align::Center), 2, c::kBlack,
                                nowPlayingLine(menuTune));
  // Begins in the hidden phase, matching the interval timer1 starts with, so the title first
  // appears after 0.75 s.
  lblCurSng->setVisibleWithTwin(false);
  lblCmp = &addLabelWithTwin("lblCmp", {16, 352, 481, 17},
                             style::text(style::body(8.25f), c::kNoteGreen, Align::Center), 1,
                             c::kBlack, composerLine(menuTune));

  timer1 = &addTimer("Timer1", kHiddenMs, true);
  timer1->onTick = [this] { blink(); };
}

// The line shows for 1.25 s and hides for 0.75 s.
void FrmMus::blink() {
  bool shown = !lblCurSng->visible;
  lblCurSng->setVisibleWithTwin(shown);
  // The interval belongs to the phase just entered and runs until the next tick flips it.
  timer1->setInterval(shown ? kShownMs : kHiddenMs);
}

void FrmMus::choose(const JukeboxTune& tune) {
  script.playEffect("Click");
  timer1->stop();
  // A click during the shown phase finds the interval at 1250; without this reset the new title
  // would stay hidden that long instead of 750 ms.
  timer1->setInterval(kHiddenMs);
  lblCurSng->setVisibleWithTwin(false);
  script.playMusic(tuneMusic(tune));
  playing_ = tune.index;
  lblCurSng->setText(nowPlayingLine(tune));
  lblCmp->setText(composerLine(tune));
  timer1->start();
}

// The menu tune comes back, unless it is the one playing (it would start again from the top).
void FrmMus::closeJukebox() {
  script.playEffect("Click");
  if (playing_ != kMenuTune) script.playMusic("Menu");
  script.app.close(*this);
}

void FrmMus::keyUp(int key) {
  namespace k = ui::keys;
  if (key == k::kEnter || key == k::kEscape || key == k::kSpace) closeJukebox();
}

// The titles and the "X" are separate groups, so both have to be put at rest.
void FrmMus::mouseMoveBackground() {
  titles_.restAll();
  close_.restAll();
}

}  // namespace skarrow
