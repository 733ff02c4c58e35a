#include "app/FrmCtl.h"

#include "records/ControlsRecord.h"
#include "records/DataFolder.h"
#include "script/ControlsHints.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"
#include "ui/Rows.h"

namespace skarrow {
namespace {

namespace c = ui::colors;
using ui::Align;
using ui::PlayAction;

constexpr int kActionTexts[ui::kPlayActions] = {7240, 7250, 7260, 7270, 7280, 7290, 7300, 7310};
constexpr int kHelp = 7400;
constexpr int kNotSavedText = 7480;
constexpr int kRefusedText = 7380, kSwappedText = 7390;
constexpr float kBoxLeft = 16, kBoxWidth = 481;
constexpr float kKeyLeft = 216, kKeyWidth = 128;
constexpr float kPadLeft = 360, kPadWidth = 120;
constexpr float kRowHeight = 17;
// The actions' table under its headings, then the preferences' box, then the note line.
constexpr ui::RowStack kActionRows{76, 20};
constexpr float kTableTop = kActionRows.top - 24;
constexpr float kTableBottom = kActionRows.end(ui::kPlayActions) + 8;
constexpr ui::RowStack kOptionRows{kTableBottom + 14, 20};
constexpr float kOptionsTop = kOptionRows.top - 6;
constexpr float kOptionsBottom = kOptionRows.end(ui::kPreferences) + 3;
constexpr float kNoteTop = kOptionsBottom + 7;
constexpr float kCommandsTop = kNoteTop + 44;
constexpr ui::Color kOff = ui::rgb(128, 128, 128);

size_t at(PlayAction a) { return static_cast<size_t>(a); }

ui::LabelStyle cell() { return style::text(style::body(), c::kHighlight, Align::Center); }

}  // namespace

FrmCtl::FrmCtl(Script& script) : GameScreen(script, "frmCtl") {}

void FrmCtl::load() {
  useDialogLook();
  pending_ = script.app.controls();
  addTitle(7210);

  addBox("shpTbl", kTableTop, kTableBottom);
  const auto heading = style::text(style::body(8.25f), c::kGreen, Align::Center);
  addLabelWithTwin("lblKeyTtl", {kKeyLeft, kTableTop + 6, kKeyWidth, 14}, heading, 1, c::kBlack,
                   script.loadText(7220));
  addLabelWithTwin("lblPadTtl", {kPadLeft, kTableTop + 6, kPadWidth, 14}, heading, 1, c::kBlack,
                   script.loadText(7230));
  for (PlayAction a : ui::kAllPlayActions) addRow(a, kActionRows.at(at(a)));

  addBox("shpOpt", kOptionsTop, kOptionsBottom);
  for (size_t i = 0; i < ui::kPreferences; ++i) addOption(i, kOptionRows.at(i));

  lblNote = &addLabelWithTwin("lblNote", {kBoxLeft, kNoteTop, kBoxWidth, 33},
                              style::text(style::body(8.25f), c::kNoteGreen, Align::Center), 1,
                              c::kBlack, script.loadText(kHelp));

  lblOK = &addCommand("lblOK", 77, kCommandsTop, 7110, commands_, [this] { save(); });
  lblRes = &addCommand("lblRes", 231, kCommandsTop, 7130, commands_, [this] { reset(); });
  lblCcl = &addCommand("lblCcl", 386, kCommandsTop, 7120, commands_, [this] { cancel(); });
  pad.defaultCommand = lblOK;
  showAll();
}

void FrmCtl::addRow(PlayAction action, float top) {
  const std::string index = "(" + std::to_string(at(action)) + ")";
  addLabelWithTwin("lblAct" + index, {32, top, 180, kRowHeight},
                   style::text(style::body(), c::kGreen, Align::Left), 2, c::kBlack,
                   actionName(action));
  ui::Label& key =
      addLabelWithTwin("lblKey" + index, {kKeyLeft, top, kKeyWidth, kRowHeight}, cell(), 2);
  ui::Label& button =
      addLabelWithTwin("lblPad" + index, {kPadLeft, top, kPadWidth, kRowHeight}, cell(), 2);
  key.handPointer = button.handPointer = true;
  key.onClick = [this, action] { chooseKey(action); };
  button.onClick = [this, action] { chooseButton(action); };
  lblKey[at(action)] = &key;
  lblPad[at(action)] = &button;
}

// A box with its shadow from `top` to `bottom`.
void FrmCtl::addBox(const std::string& name, float top, float bottom) {
  const float height = bottom - top;
  addShape(name + "Shd", ui::ShapeKind::Rectangle, {kBoxLeft - 1, top - 1, kBoxWidth, height})
      .borderColor = c::kBlack;
  addShape(name, ui::ShapeKind::Rectangle, {kBoxLeft, top, kBoxWidth, height}).borderColor =
      c::kNoteGreen;
}

void FrmCtl::addOption(size_t index, float top) {
  const ui::PreferenceRow& row = ui::kPreferenceRows[index];
  addLabelWithTwin(std::string(row.item) + "Ttl", {32, top, 300, kRowHeight},
                   style::text(style::body(), c::kGreen, Align::Left), 2, c::kBlack,
                   script.loadText(row.text));
  ui::Label& value = addLabelWithTwin(row.item, {kPadLeft, top, kPadWidth, kRowHeight}, cell(), 2);
  value.handPointer = true;
  value.onClick = [this, &row] {
    script.playEffect("Click");
    stopWaiting(kHelp);
    pending_.*row.field = !(pending_.*row.field);
    showAll();
  };
  lblOpt[index] = &value;
}

std::string FrmCtl::actionName(PlayAction action) const {
  return script.loadText(kActionTexts[at(action)]);
}

void FrmCtl::showAll() {
  for (PlayAction a : ui::kAllPlayActions) {
    const bool keyWaits = waiting_ == Waiting::Key && waitingFor_ == a;
    const bool buttonWaits = waiting_ == Waiting::Button && waitingFor_ == a;
    lblKey[at(a)]->setText(keyWaits ? "..." : shownKeyName(script, pending_.keyOf(a)));
    lblPad[at(a)]->setText(
        buttonWaits ? "..." : shownButtonName(script, pending_.buttonOf(a), pending_.swapAB));
    lblKey[at(a)]->setColor(keyWaits ? c::kGold : c::kHighlight);
    lblPad[at(a)]->setColor(buttonWaits ? c::kGold : c::kHighlight);
  }
  for (size_t i = 0; i < ui::kPreferences; ++i) {
    const bool on = pending_.*ui::kPreferenceRows[i].field;
    lblOpt[i]->setText(script.loadText(on ? 7350 : 7340));
    lblOpt[i]->setColor(on ? c::kHighlight : kOff);
  }
}

void FrmCtl::note(const std::string& text, style::Tone tone) {
  const style::ToneColors colors = style::toneColors(tone);
  lblNote->setColor(colors.text);
  lblNote->twin()->setColor(colors.shadow);
  lblNote->setText(text);
}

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
    note(filledIn(script.loadText(7370), actionName(action),
                  buttonName(script, ui::PadButton::East)));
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
    note(filledIn(script.loadText(kRefusedText), shownKeyName(script, key)), style::Tone::Error);
    return;  // still waiting: another key may do
  }
  script.playEffect("Click");
  stopWaiting(kHelp);
  if (had && *had != action)
    note(filledIn(script.loadText(kSwappedText), actionName(*had),
                  shownKeyName(script, pending_.keyOf(*had))),
         style::Tone::News);
}

void FrmCtl::take(ui::PadButton button) {
  const PlayAction action = waitingFor_;
  const auto had = ui::inPlay(action) ? pending_.actionOfButton(button) : std::nullopt;
  if (pending_.bindButton(action, button) != ui::BindRefusal::Accepted) return;
  script.playEffect("Click");
  stopWaiting(kHelp);
  if (had && *had != action)
    note(filledIn(script.loadText(kSwappedText), actionName(*had),
                  shownButtonName(script, pending_.buttonOf(*had), pending_.swapAB)),
         style::Tone::News);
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

// The default keys and buttons; the preferences as their rows say (they stay as chosen, so that
// no one who needs the gentle look loses it by resetting the keys).
void FrmCtl::reset() {
  script.playEffect("Click");
  pending_.reset();
  stopWaiting(kHelp);
}

void FrmCtl::cancel() {
  script.playEffect("Click");
  script.app.close(*this);
}

// Saved, the dialog closes as every dialog's OK does. A file that could not be written is said in
// the dialog, in red, where the player looks; the controls still hold for this run, and the
// dialog stays for another try or Cancel.
void FrmCtl::save() {
  script.playEffect("Click");
  script.app.controls() = pending_;
  if (writeControlsFile(script.recordToWrite(kControlsFile), pending_, script.app.keyNames()))
    return script.app.close(*this);
  stopWaiting(kHelp);
  script.playEffect("Error");
  note(script.loadText(kNotSavedText), style::Tone::Error);
}

}  // namespace skarrow
