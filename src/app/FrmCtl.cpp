#include "app/FrmCtl.h"

#include "script/ControlsHints.h"
#include "records/ControlsRecord.h"
#include "script/MessageLine.h"
#include "script/Styles.h"
#include "records/DataFolder.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace c = ui::colors;
using ui::Align;
using ui::PlayAction;

constexpr int kActionTexts[ui::kPlayActions] = {7240, 7250, 7260, 7270, 7280, 7290, 7300, 7310};
constexpr int kHelp = 7400;
constexpr float kRowTop = 76;
constexpr float kRowStep = 20;
constexpr float kKeyLeft = 216, kKeyWidth = 128;
constexpr float kPadLeft = 360, kPadWidth = 120;
constexpr ui::Color kOff = ui::rgb(128, 128, 128);

size_t at(PlayAction a) { return static_cast<size_t>(a); }

ui::LabelStyle cell() { return style::text(style::body(), c::kHighlight, Align::Center); }

}  // namespace

FrmCtl::FrmCtl(Script& script) : GameScreen(script, "frmCtl") {}

void FrmCtl::load() {
  useDialogLook();
  pending_ = script.app.controls();
  addTitle(7210);

  addShape("shpTblShd", ui::ShapeKind::Rectangle, {15, 51, 481, 192}).borderColor = c::kBlack;
  addShape("shpTbl", ui::ShapeKind::Rectangle, {16, 52, 481, 192}).borderColor = c::kNoteGreen;
  const auto heading = style::text(style::body(8.25f), c::kGreen, Align::Center);
  addLabelWithTwin("lblKeyTtl", {kKeyLeft, 58, kKeyWidth, 14}, heading, 1, c::kBlack,
                   script.loadText(7220));
  addLabelWithTwin("lblPadTtl", {kPadLeft, 58, kPadWidth, 14}, heading, 1, c::kBlack,
                   script.loadText(7230));
  for (PlayAction a : ui::kAllPlayActions)
    addRow(a, kRowTop + kRowStep * static_cast<float>(at(a)));

  addShape("shpOptShd", ui::ShapeKind::Rectangle, {15, 251, 481, 49}).borderColor = c::kBlack;
  addShape("shpOpt", ui::ShapeKind::Rectangle, {16, 252, 481, 49}).borderColor = c::kNoteGreen;
  lblSwp = &addOption("lblSwp", 7320, 258, pending_.swapAB);
  lblGnt = &addOption("lblGnt", 7330, 278, pending_.gentleFlashes);

  lblNote = &addLabelWithTwin("lblNote", {16, 308, 481, 33},
                              style::text(style::body(8.25f), c::kNoteGreen, Align::Center), 1,
                              c::kBlack, script.loadText(kHelp));

  lblOK = &addCommand("lblOK", 77, 352, 7110, commands_, [this] { save(); });
  lblRes = &addCommand("lblRes", 231, 352, 7130, commands_, [this] { reset(); });
  lblCcl = &addCommand("lblCcl", 386, 352, 7120, commands_, [this] { cancel(); });
  pad.defaultCommand = lblOK;
  showAll();
}

void FrmCtl::addRow(PlayAction action, float top) {
  const std::string index = "(" + std::to_string(at(action)) + ")";
  addLabelWithTwin("lblAct" + index, {32, top, 180, 17},
                   style::text(style::body(), c::kGreen, Align::Left), 2, c::kBlack,
                   actionName(action));
  ui::Label& key = addLabelWithTwin("lblKey" + index, {kKeyLeft, top, kKeyWidth, 17}, cell(), 2);
  ui::Label& button = addLabelWithTwin("lblPad" + index, {kPadLeft, top, kPadWidth, 17}, cell(), 2);
  key.handPointer = button.handPointer = true;
  key.onClick = [this, action] { chooseKey(action); };
  button.onClick = [this, action] { chooseButton(action); };
  lblKey[at(action)] = &key;
  lblPad[at(action)] = &button;
}

ui::Label& FrmCtl::addOption(const char* name, int text, float top, bool& option) {
  addLabelWithTwin(std::string(name) + "Ttl", {32, top, 300, 17},
                   style::text(style::body(), c::kGreen, Align::Left), 2, c::kBlack,
                   script.loadText(text));
  ui::Label& value = addLabelWithTwin(name, {kPadLeft, top, kPadWidth, 17}, cell(), 2);
  value.handPointer = true;
  value.onClick = [this, &option] {
    script.playEffect("Click");
    stopWaiting(kHelp);
    option = !option;
    showAll();
  };
  return value;
}

std::string FrmCtl::actionName(PlayAction action) const {
  return script.loadText(kActionTexts[at(action)]);
}

void FrmCtl::showAll() {
  for (PlayAction a : ui::kAllPlayActions) {
    const bool keyWaits = waiting_ == Waiting::Key && waitingFor_ == a;
    const bool buttonWaits = waiting_ == Waiting::Button && waitingFor_ == a;
    lblKey[at(a)]->setText(keyWaits ? "..." : shownKeyName(script, pending_.keyOf(a)));
    lblPad[at(a)]->setText(buttonWaits ? "..."
                                       : shownButtonName(script, pending_.buttonOf(a), pending_.swapAB));
    lblKey[at(a)]->setColor(keyWaits ? c::kGold : c::kHighlight);
    lblPad[at(a)]->setColor(buttonWaits ? c::kGold : c::kHighlight);
  }
  for (auto [label, on] : {std::pair{lblSwp, pending_.swapAB}, {lblGnt, pending_.gentleFlashes}}) {
    label->setText(script.loadText(on ? 7350 : 7340));
    label->setColor(on ? c::kHighlight : kOff);
  }
}

void FrmCtl::note(const std::string& text) { lblNote->setText(text); }

void FrmCtl::chooseKey(PlayAction action) { wait(Waiting::Key, action); }
void FrmCtl::chooseButton(PlayAction action) { wait(Waiting::Button, action); }

// While it waits, every key and pad button comes here rather than moving the focus.
void FrmCtl::wait(Waiting what, PlayAction action) {
  script.playEffect("Click");
  waiting_ = what;
  waitingFor_ = action;
  keyHeld_ = 0;
  pad.capture = [this](ui::PadButton button) { padPressed(button); };
  if (what == Waiting::Key)
    note(filledIn(script.loadText(7360), actionName(action)));
  else
    note(filledIn(script.loadText(7370), actionName(action), buttonName(script, ui::PadButton::East)));
  showAll();
}

void FrmCtl::stopWaiting(int noteText) {
  waiting_ = Waiting::Nothing;
  pad.capture = nullptr;
  note(script.loadText(noteText));
  showAll();
}

void FrmCtl::padPressed(ui::PadButton button) {
  if (button == ui::PadButton::East || button == ui::PadButton::Back) return stopWaiting(kHelp);
  if (waiting_ == Waiting::Button) take(button);
}

void FrmCtl::take(int key) {
  const PlayAction action = waitingFor_;
  const auto had = ui::inPlay(action) ? pending_.actionOfKey(key) : std::nullopt;
  const ui::BindRefusal refusal = pending_.bindKey(action, key);
  if (refusal != ui::BindRefusal::Accepted) {
    note(filledIn(script.loadText(7380), shownKeyName(script, key)));
    return;  // still waiting: another key may do
  }
  script.playEffect("Click");
  stopWaiting(kHelp);
  if (had && *had != action)
    note(filledIn(script.loadText(7390), actionName(*had),
                  shownKeyName(script, pending_.keyOf(*had))));
}

void FrmCtl::take(ui::PadButton button) {
  const PlayAction action = waitingFor_;
  const auto had = ui::inPlay(action) ? pending_.actionOfButton(button) : std::nullopt;
  if (pending_.bindButton(action, button) != ui::BindRefusal::Accepted) return;
  script.playEffect("Click");
  stopWaiting(kHelp);
  if (had && *had != action)
    note(filledIn(script.loadText(7390), actionName(*had),
                  shownButtonName(script, pending_.buttonOf(*had), pending_.swapAB)));
}

// A fresh press only: a key held since before the wait repeats its key-down, and its release
// would otherwise bind a key the player never chose.
void FrmCtl::keyDown(int key) {
  if (waiting_ == Waiting::Key && !script.app.currentKey().repeat) keyHeld_ = key;
}

// Keys act on release, as everywhere: while waiting, the key let go is the one taken (Esc keeps
// the old one); otherwise Enter saves, Esc cancels and the commands' letters do theirs.
void FrmCtl::keyUp(int key) {
  if (waiting()) {
    if (key == ui::keys::kEscape) return stopWaiting(kHelp);
    if (waiting_ == Waiting::Key && key == keyHeld_) take(key);
    return;
  }
  if (key == ui::keys::kEnter) return save();
  if (key == ui::keys::kEscape) return cancel();
  if (key == static_cast<int>(lblOK->shown().letter)) return save();
  if (key == static_cast<int>(lblCcl->shown().letter)) return cancel();
  if (key == static_cast<int>(lblRes->shown().letter)) return reset();
}

// The default keys and buttons; the two options stay as chosen, so that no one who needs the
// gentle look loses it by resetting the keys.
void FrmCtl::reset() {
  script.playEffect("Click");
  const ui::PlayControls defaults = ui::PlayControls::defaults();
  pending_.keys = defaults.keys;
  pending_.buttons = defaults.buttons;
  stopWaiting(kHelp);
}

void FrmCtl::cancel() {
  script.playEffect("Click");
  script.app.close(*this);
}

// A file that could not be written is said so, in red; the controls still hold for this run.
void FrmCtl::save() {
  script.playEffect("Click");
  script.app.controls() = pending_;
  if (writeControlsFile(script.recordToWrite(kControlsFile), pending_, script.app.keyNames()))
    showMessage(script, script.loadText(7470), false);
  else
    showMessage(script, script.loadText(7480), true);
  script.app.close(*this);
}

}  // namespace skarrow
