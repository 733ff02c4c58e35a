#include "app/FrmMnu.h"

#include "app/Constants.h"
#include "app/FrmCod.h"
#include "app/FrmExt.h"
#include "app/FrmInf.h"
#include "app/FrmMan.h"
#include "app/FrmMus.h"
#include "app/FrmSet.h"
#include "app/FrmTop.h"
#include "app/MenuSequence.h"
#include "game/GameStart.h"
#include "script/MessageLine.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

// One row for each command: textBase is the number its text is loaded by, keyName names the label
// that shows keyText, and key is the code that keyUp compares.
struct CommandPlace {
  const char* name;
  int textBase;
  float left, top;  // where the English text stands; other languages are centred on the column
  const char* keyName;
  const char* keyText;
  int key;
};

// In MenuCommand order. Each key name stands 16 pixels above its command, centred on the column.
constexpr std::array<CommandPlace, kMenuCommands> kPlaces = {{
    {"lblPly", 1010, 218, 472, "lblKey1", "F1", ui::keys::functionKey(1)},
    {"lblCod", 1070, 216, 544, "lblKey2", "F2", ui::keys::functionKey(2)},
    {"lblTop", 1020, 204, 616, "lblKey3", "F3", ui::keys::functionKey(3)},
    {"lblMan", 1030, 204, 688, "lblKey4", "F4", ui::keys::functionKey(4)},
    {"lblMus", 1080, 605, 472, "lblKey5", "F5", ui::keys::functionKey(5)},
    {"lblSet", 1040, 649, 544, "lblKey6", "F6", ui::keys::functionKey(6)},
    {"lblInf", 1050, 678, 616, "lblKey7", "F7", ui::keys::functionKey(7)},
    {"lblQut", 1060, 620, 688, "lblKey0", "Esc", ui::keys::kEscape},
}};

constexpr float kLeftColumnCentre = 304;
constexpr float kRightColumnCentre = 720;
// Half of this is 192.5, so the key labels reach from 111.5 to 496.5 on the left and from 527.5 to
// 912.5 on the right, and the two columns do not overlap.
constexpr float kKeyLabelWidth = 385;

// The English left edge decides the column: 218 is below 512 and gives 304, 605 gives 720.
float columnCentre(const CommandPlace& place) {
  return place.left < 512 ? kLeftColumnCentre : kRightColumnCentre;
}

std::string commandText(Script& script, int base) { return "› " + script.loadText(base) + " ‹"; }

}  // namespace

FrmMnu::FrmMnu(Script& script) : GameScreen(script, "frmMnu") {}

void FrmMnu::load() {
  backColor = ui::colors::kBlack;
  addCommands();
  addBottomLine();
  lblMsg = &addLabelWithTwin("lblMsg", {8, 384, 1009, 25},
                             style::text(style::body(12), ui::colors::kWhite, ui::Align::Center), 2,
                             ui::rgb(128, 128, 128));
  // Stays hidden until showMessage has something to say.
  lblMsg->setVisibleWithTwin(false);
  lblMsg->onMouseMove = [this] { resetMenuItems(); };
  addTimers();
}

void FrmMnu::addCommands() {
  // Key names first, so that a command takes the pointer where the two touch.
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const CommandPlace& place = kPlaces[i];
    ui::Label& key = addLabel(
        place.keyName,
        {columnCentre(place) - kKeyLabelWidth / 2, place.top - 16, kKeyLabelWidth, 17},
        style::text(style::body(8.25f), ui::colors::kNoteGreen, ui::Align::Center), place.keyText);
    key.visible = false;
    key.onMouseMove = [this] { resetMenuItems(); };
    keyLabels[i] = &key;
  }
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const CommandPlace& place = kPlaces[i];
    ui::LabelStyle look = style::commandStyle(18);
    look.color = kMenuLit.restColor;
    ui::Label& label = addLabelWithTwin(place.name, {place.left, place.top, 0, 0}, look, 2,
                                        kMenuLit.restTwinColor);
    label.setVisibleWithTwin(false);
    label.handPointer = true;
    auto command = static_cast<MenuCommand>(i);
    label.onMouseMove = [this, &label] { ui::setLit(label, true, kMenuLit); };
    label.onClick = [this, command] { runCommand(command); };
    // "Listen To Music" has no handler on its shadow.
    if (command != MenuCommand::Mus) label.twin()->onMouseMove = [this] { resetMenuItems(); };
    commands[i] = &label;
  }
}

void FrmMnu::addBottomLine() {
  namespace c = ui::colors;
  const std::string version = "v" + std::to_string(kVersionMajor) + "." +
                              std::to_string(kVersionMinor) + " (" + kReleaseDate + ")";
  lblCpy = &addLabel("lblCpy", {136, 312, 305, 17}, style::text(style::body(8.25f), c::kNoteGreen),
                     kLegalNotice);
  lblInt = &addImage("lblInt", 451, 312, ui::Gallery::get("WebLogo"));
  lblVrs = &addLabel("lblVrs", {764, 312, 118, 17},
                     style::text(style::body(8.25f), c::kGreen, ui::Align::Center), version);
  // The casts give the list a single element type, as it mixes labels with an image.
  for (ui::Item* item : {static_cast<ui::Item*>(lblCpy), static_cast<ui::Item*>(lblInt),
                         static_cast<ui::Item*>(lblVrs)})
    item->visible = false;
}

void FrmMnu::addTimers() {
  tmrAnm = &addTimer("tmrAnm", 1, false);
  tmrAnm->onTick = [this] { advanceMenuSequence(*this, script); };
  tmrBlkOn = &addTimer("tmrBlkOn", 1000, false);
  tmrBlkOn->onTick = [this] { flickerBright(*this, script); };
  tmrBlkOff = &addTimer("tmrBlkOff", 200, false);
  tmrBlkOff->onTick = [this] { flickerNormal(*this, script); };
  tmrClrMsg = &addTimer("tmrClrMsg", 5000, false);
  tmrClrMsg->onTick = [this] {
    lblMsg->setVisibleWithTwin(false);
    tmrClrMsg->stop();
  };
  tmrLod = &addTimer("tmrLod", 100, false);
  tmrLod->onTick = [this] {
    const double arrived = script.filesArrived(awaited_);
    if (arrived < 1) {
      // A message given meanwhile keeps its five seconds; the progress comes back after it.
      if (showingProgress_ || !tmrClrMsg->enabled()) showFilesProgress(arrived);
      return;
    }
    tmrLod->stop();
    hideFilesProgress();
    std::function<void()> then = std::move(afterArrival_);
    afterArrival_ = {};
    then();
  };
}

// Runs whenever the menu becomes the active window again, so the commands speak the language
// chosen meanwhile.
void FrmMnu::activate() {
  // Activation comes again after other screens close, and the flag keeps the opening sequence from
  // starting anew each time.
  if (awaitingFirstShow_) {
    awaitingFirstShow_ = false;
    tmrAnm->start();
  }
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    ui::Label& label = *commands[i];
    // The text must be set before centring, since its width depends on the language.
    label.setText(commandText(script, kPlaces[i].textBase));
    label.centreOn(columnCentre(kPlaces[i]));
  }
}

// The flag covers the time before the first activation, when tmrAnm is not yet started; the timer
// covers the sequence itself and its replay after the credits.
bool FrmMnu::sequenceRunning() const { return awaitingFirstShow_ || tmrAnm->enabled(); }

void FrmMnu::afterFilesArrived(GameFiles part, std::function<void()> then) {
  if (waitingForFiles()) return;  // one wait at a time: the commands are ignored meanwhile
  if (const double arrived = script.filesArrived(part); arrived < 1) {
    awaited_ = part;
    afterArrival_ = std::move(then);
    showFilesProgress(arrived);
    tmrLod->start();
    return;
  }
  then();
}

void FrmMnu::showFilesProgress(double arrived) {
  tmrClrMsg->stop();
  const style::ToneColors colors = style::toneColors(style::Tone::News);
  lblMsg->setColor(colors.text);
  lblMsg->twin()->setColor(colors.shadow);
  lblMsg->setText("\xE2\x80\xA6 " + std::to_string(static_cast<int>(arrived * 100)) + "%");
  lblMsg->setVisibleWithTwin(true);
  showingProgress_ = true;
}

void FrmMnu::hideFilesProgress() {
  if (!showingProgress_) return;
  showingProgress_ = false;
  // A message shown meanwhile stays its five seconds.
  if (!tmrClrMsg->enabled()) lblMsg->setVisibleWithTwin(false);
}

void FrmMnu::runCommand(MenuCommand c) {
  if (sequenceRunning() || waitingForFiles()) return;
  if (c == MenuCommand::Mus && !command(c).visible) return;
  if (c == MenuCommand::Top) return showBestPlayers();
  script.playEffect("Click");
  switch (c) {
    case MenuCommand::Play:
      startNewGame(script);
      break;
    case MenuCommand::Code:
      openScreen<FrmCod>(script);
      break;
    case MenuCommand::Top:  // showBestPlayers, above
      break;
    case MenuCommand::Qut:
      openScreen<FrmExt>(script);
      break;
    case MenuCommand::Man:
    case MenuCommand::Mus:
    case MenuCommand::Set:
    case MenuCommand::Inf:
      openMenuScreen(c);
      break;
  }
}

// The one place where the manual, the jukebox, the settings and the credits are opened, each
// modally over the menu.
void FrmMnu::openMenuScreen(MenuCommand c) {
  switch (c) {
    case MenuCommand::Man:
      openScreen<FrmMan>(script);
      break;
    case MenuCommand::Mus:
      // The jukebox plays every tune, and the tunes come last.
      afterFilesArrived(GameFiles::Music, [this] { openScreen<FrmMus>(script); });
      break;
    case MenuCommand::Set:
      openScreen<FrmSet>(script);
      break;
    case MenuCommand::Inf:
      hideForCredits();  // the credits bring the items back
      openScreen<FrmInf>(script);
      break;
    default:
      break;
  }
}

// Each key stands in the table once, so one release runs at most one command although the loop
// goes on.
void FrmMnu::keyUp(int key) {
  for (size_t i = 0; i < kPlaces.size(); ++i)
    if (kPlaces[i].key == key) runCommand(static_cast<MenuCommand>(i));
}

void FrmMnu::mouseMoveBackground() {
  if (!sequenceRunning()) resetMenuItems();
}

void FrmMnu::restCommand(MenuCommand c) { ui::setLit(command(c), false, kMenuLit); }

void FrmMnu::resetMenuItems() {
  for (ui::Label* label : commands) ui::setLit(*label, false, kMenuLit);
}

void FrmMnu::showMessage(const std::string& text, bool error) {
  showingProgress_ = false;
  tmrClrMsg->stop();
  if (error) script.playEffect("Error");
  const style::ToneColors colors =
      style::toneColors(error ? style::Tone::Error : style::Tone::News);
  lblMsg->setColor(colors.text);
  lblMsg->twin()->setColor(colors.shadow);
  lblMsg->setText(text);
  lblMsg->setVisibleWithTwin(true);
  tmrClrMsg->start();
}

void FrmMnu::updateJukeboxEntry() {
  bool on = script.settings.soundAvailable && script.settings.volumeMusic > 0;
  // runCommand reads this visibility, so hiding the entry also disables its key.
  command(MenuCommand::Mus).setVisibleWithTwin(on);
  keyLabel(MenuCommand::Mus).visible = on;
}

// Runs twice on the way to the credits, from openMenuScreen and again as FrmInf loads, so it must
// stay harmless when repeated. A tmrClrMsg still running does no damage: its tick hides a line
// that is already hidden.
void FrmMnu::hideForCredits() {
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    commands[i]->setVisibleWithTwin(false);
    keyLabels[i]->visible = false;
  }
  lblMsg->setVisibleWithTwin(false);
  lblCpy->visible = false;
  lblInt->visible = false;
  lblVrs->visible = false;
  tmrBlkOn->stop();
}

void FrmMnu::replayFromCredits() {
  // The credits leave the shared counter at 2746, so it must be set back before the timer starts;
  // 23 is one short of the first step to replay.
  script.sequenceStep = 23;
  tmrAnm->start();
}

void FrmMnu::showBestPlayers(std::function<void()> then) {
  script.playEffect("Click");
  openScreen<FrmTop>(script, std::move(then));
}

// Starts the flicker but not tmrAnm, so the opening sequence is not asked for again after a game.
void FrmMnu::returnFromGame() {
  script.app.show(*this);
  tmrBlkOn->start();
  script.playMusic("Menu");
}

// Asking for the screen can create the menu if there is none yet; tellPlayer looks first to avoid
// that.
void showMessage(Script& script, const std::string& text, bool error) {
  script.screen<FrmMnu>().showMessage(text, error);
}

void tellPlayer(Script& script, const std::string& text, bool error) {
  // find gives null when no menu exists. Without a visible menu the text goes into a notice, and
  // the error flag, with its red colour and sound, has no effect.
  const FrmMnu* menu = script.app.find<FrmMnu>();
  if (menu && menu->visible())
    showMessage(script, text, error);
  else
    script.app.showNotice(text);
}

}  // namespace skarrow
