#include "app/MenuSequence.h"

#include <chrono>
#include <string_view>

#include "app/BestPlayersFlow.h"
#include "app/FrmMnu.h"
#include "script/LevelTables.h"
#include "script/Rounding.h"

namespace skarrow {
namespace {

constexpr int kLastLogoStep = 25;      // steps 1..25 show logo frames 0..24
constexpr int kFirstCommandStep = 26;  // three steps per command: appear, pop up large, settle
constexpr int kKeyLabelStep = 50;
constexpr int kLastStep = 51;
// From frame 21 the logo fills the screen: the finished logo, the menu's tune and what follows
// come in a part of the game's files of their own, after the logo's build-up.
constexpr int kFinishedLogoStep = 22;

GameFiles filesOfStep(int step) {
  return step < kFinishedLogoStep ? GameFiles::MenuOpening : GameFiles::Menu;
}

// Where the files the next step needs are not there yet (in the browser, on a slow line) the
// sequence stands still on its last frame, saying how far they are, and goes on with that step
// as soon as they have come, at the pace it had.
bool heldForFiles(FrmMnu& menu, Script& script, int step) {
  if (const double arrived = script.filesArrived(filesOfStep(step)); arrived < 1) {
    if (menu.sequenceHeldInterval == 0) {
      menu.sequenceHeldInterval = menu.tmrAnm->interval();
      menu.tmrAnm->setInterval(100);
    }
    menu.showFilesProgress(arrived);
    return true;
  }
  if (menu.sequenceHeldInterval != 0) {
    menu.tmrAnm->setInterval(menu.sequenceHeldInterval);
    menu.sequenceHeldInterval = 0;
    menu.hideFilesProgress();
  }
  return false;
}

// The time to the next step, where a step changes it.
int intervalSetAt(int step) {
  switch (step) {
    case 1:
      return 2000;
    case 2:
      return 100;
    case 11:
      return 1000;
    case 16:
      return 100;
    case 17:
      return 400;
    case 18:
      return 100;
    case 19:
      return 1400;
    case 20:
      return 100;
    case 21:
      return 1000;
    case 22:
      return 100;
    case 26:
      return 50;
    default:
      return 0;
  }
}

void playSoundOf(int step, Script& script) {
  switch (step) {
    case 1:
      script.playMusic("Intro");
      break;
    case 2:
      script.playEffect("Intro");
      break;
    case 12:
      script.playVoice("Vorlaks");
      break;
    case 15:
      script.playVoice("3");
      break;
    case 19:
      script.playVoice("Skarrow");
      break;
    case 24:
      script.playMusic("Menu");
      break;
    default:
      break;
  }
}

void showBottomLine(FrmMnu& menu) {
  menu.lblCpy->visible = true;
  menu.lblInt->visible = true;
  menu.lblVrs->visible = true;
}

void popUpCommand(FrmMnu& menu, int step) {
  int offset = step - kFirstCommandStep;
  ui::Label& label = *menu.commands[static_cast<size_t>(offset / 3)];
  switch (offset % 3) {
    case 0:
      label.visible = true;
      break;
    case 1:
      label.setPoints(27);
      label.setColor(ui::colors::kWhite);
      label.twin()->visible = true;
      break;
    default:
      label.setPoints(18);
      label.setColor(kMenuLit.restColor);
      break;
  }
}

// Without sound or with the music turned off the jukebox command never shows, though the steps
// that pop it up run as for every other command.
void hideJukeboxIfSilent(FrmMnu& menu, const Script& script) {
  if (script.settings.soundAvailable && script.settings.volumeMusic > 0) return;
  menu.command(MenuCommand::Mus).setVisibleWithTwin(false);
  menu.keyLabel(MenuCommand::Mus).visible = false;
}

uint32_t wallClockSeed() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
}

// CLng(scale * r + scale): the flicker's random intervals, computed in single precision.
int randomInterval(Script& script, float scale) {
  return roundHalfEven(scale * script.random.next() + scale);
}

}  // namespace

void advanceMenuSequence(FrmMnu& menu, Script& script) {
  if (heldForFiles(menu, script, script.sequenceStep + 1)) return;
  int step = ++script.sequenceStep;
  if (step <= kLastLogoStep) menu.backPicture = ui::Gallery::logo(step - 1);
  playSoundOf(step, script);
  if (int interval = intervalSetAt(step)) menu.tmrAnm->setInterval(interval);

  if (step == kLastLogoStep) {
    showBottomLine(menu);
    menu.tmrBlkOn->start();
  } else if (step >= kFirstCommandStep && step < kKeyLabelStep) {
    popUpCommand(menu, step);
  } else if (step == kKeyLabelStep) {
    for (ui::Label* key : menu.keyLabels) key->visible = true;
  } else if (step == kLastStep) {
    prepareForPlay(menu, script);
  }
  hideJukeboxIfSilent(menu, script);
}

void prepareForPlay(FrmMnu& menu, Script& script) {
  fillLevelTables(script.levelTables);
  script.random.seed(wallClockSeed());
  script.currencySymbols = {"$", "€", "£", "¥"};
  menu.tmrAnm->stop();
  menu.showMessage(script.loadText(70), false);
  readBestPlayers(script);  // a damaged file replaces the welcome with its own message
}

void flickerBright(FrmMnu& menu, Script& script) {
  menu.tmrBlkOn->setInterval(randomInterval(script, 500));
  // The gentle look holds the logo still; its timers and draws go on as ever.
  menu.backPicture = ui::Gallery::logo(script.app.controls().gentleFlashes ? 24 : 25);
  menu.tmrBlkOff->start();
}

void flickerNormal(FrmMnu& menu, Script& script) {
  menu.tmrBlkOn->setInterval(randomInterval(script, 200));
  menu.backPicture = ui::Gallery::logo(24);
  menu.tmrBlkOff->stop();
}

}  // namespace skarrow
