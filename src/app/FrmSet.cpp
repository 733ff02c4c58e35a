#include "app/FrmSet.h"

#include <algorithm>

#include "app/FrmCtl.h"
#include "app/FrmMnu.h"
#include "app/LanguageRows.h"
#include "script/SettingsSaving.h"
#include "script/Styles.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace c = ui::colors;
using ui::Align;

constexpr ui::Color kBoxLine = c::kNoteGreen;
constexpr ui::Color kNotChosen = ui::rgb(128, 128, 128);
constexpr int kVolumeStep = 5;
// Same order as volumes_ (music, effects, voice), because save pairs the two by index.
constexpr Channel kVolumeChannels[3] = {Channel::Music, Channel::Effect, Channel::Voice};

ui::LabelStyle caption(ui::Color color, Align align = Align::Center) {
  return style::text(style::body(8.25f), color, align);
}

}  // namespace

FrmSet::FrmSet(Script& script) : GameScreen(script, "frmSet") {}

void FrmSet::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Set);
  useDialogLook();
  const Settings& s = script.settings;

  addLabelWithTwin("lblTtl", {16, 16, 481, 33},
                   style::text(style::title(), c::kGreen, Align::Center), 2, c::kBlack,
                   script.loadText(7010));

  addBox("shpLng", {16, 64, 233, 57}, "lblLngTtl", 7020);
  // Each language by its own name, the same in every language, in the places the table gives.
  std::vector<std::string> ownNames(static_cast<size_t>(languageCount()));
  std::vector<float> lefts(ownNames.size());
  const std::vector<LanguagePlace> columns = settingsColumns();
  for (const LanguagePlace& place : columns) {
    ownNames[static_cast<size_t>(place.language)] = shownOwnName(place.language);
    lefts[static_cast<size_t>(place.language)] = place.at;
  }
  addOptions(language_, "lblLng", ownNames, lefts, 96, columns.front().width);
  language_.chosen = s.language;

  addBox("shpScr", {264, 64, 233, 73}, "lblScrTtl", 7030);
  addOptions(scrolling_, "lblScr", {"1", "2", "3", "4", "5"}, {280, 328, 376, 424, 472}, 96, 9);
  scrolling_.chosen = s.scrolling;
  addLabelWithTwin("lblScrSub1", {280, 112, 121, 17}, caption(c::kNoteGreen, Align::Left), 1,
                   c::kBlack, script.loadText(7040));
  addLabelWithTwin("lblScrSub2", {400, 112, 81, 17}, caption(c::kNoteGreen, Align::Right), 1,
                   c::kBlack, script.loadText(7050));

  const size_t volumeBoxStart = items().size();
  addBox("shpVol", {16, 136, 233, 73}, "lblVolTtl", 7060);
  addVolume(volumes_[0], "Mus", 32, 7070, s.volumeMusic);
  addVolume(volumes_[1], "Eff", 104, 7080, s.volumeEffects);
  addVolume(volumes_[2], "Voi", 176, 7090, s.volumeVoice);
  for (size_t i = volumeBoxStart; i < items().size(); ++i) volumeBox_.push_back(items()[i].get());

  addBox("shpCur", {264, 152, 233, 57}, "lblCurTtl", 7100);
  addOptions(currency_, "lblCur", {"$", "€", "£", "¥"}, {280, 344, 408, 472}, 184, 9);
  currency_.chosen = s.currency;

  for (Options* options : {&language_, &scrolling_, &currency_})
    for (size_t i = 0; i < options->labels.size(); ++i)
      options->labels[i]->setColor(static_cast<int>(i) == options->chosen ? c::kHighlight
                                                                          : kNotChosen);

  lblOK = &addCommand("lblOK", 77, 352, 7110, commands_, [this] { save(); });
  lblRes = &addCommand("lblRes", 231, 352, 7130, commands_, [this] { reset(); });
  lblCcl = &addCommand("lblCcl", 386, 352, 7120, commands_, [this] { cancel(); });
  // Added below the others, which keep their places: the Controls dialog over this one, whose
  // pending choices wait for it.
  lblCtl = &addCommand("lblCtl", 0, 304, 7140, commands_, [this] { openControls(); });
  lblCtl->centreOn(static_cast<float>(width()) / 2);
  pad.defaultCommand = lblOK;

  if (!s.soundAvailable)
    for (ui::Item* item : volumeBox_) item->visible = false;
}

// A 1-pixel outline with a black shadow outline 1 pixel left and up, and its title.
void FrmSet::addBox(const char* name, ui::Rect box, const char* titleName, int titleText) {
  ui::Shape& shadow = addShape(std::string(name) + "Shd", ui::ShapeKind::Rectangle,
                               {box.x - 1, box.y - 1, box.w, box.h});
  shadow.borderColor = c::kBlack;
  addShape(name, ui::ShapeKind::Rectangle, box).borderColor = kBoxLine;
  addLabelWithTwin(titleName, {box.x + 8, box.y + 8, 217, 17}, caption(c::kGreen), 1, c::kBlack,
                   script.loadText(titleText));
}

void FrmSet::addOptions(Options& options, const char* name, const std::vector<std::string>& texts,
                        const std::vector<float>& lefts, float top, float width) {
  for (size_t i = 0; i < texts.size(); ++i) {
    ui::Label& option = addLabelWithTwin(
        std::string(name) + "(" + std::to_string(i) + ")", {lefts[i], top, width, 17},
        style::text(style::body(), kNotChosen, Align::Center), 2, c::kBlack, texts[i]);
    option.handPointer = true;
    option.onClick = [this, &options, i] { choose(options, static_cast<int>(i)); };
    options.labels.push_back(&option);
  }
}

// Greys the whole group before lighting one, so a single option is lit however the group stood
// before. index must be within labels.
void FrmSet::choose(Options& options, int index) {
  script.playEffect("Click");
  for (ui::Label* option : options.labels) option->setColor(kNotChosen);
  options.labels[static_cast<size_t>(index)]->setColor(c::kHighlight);
  options.chosen = index;
}

// Places the parts relative to left: for music at 32 the minus stands at 32, the number at 48 and
// the plus at 80, with the caption below. showVolume comes last because it writes into the number
// label made here.
void FrmSet::addVolume(Volume& volume, const char* name, float left, int captionText, int value) {
  const std::string base = std::string("lblVol") + name;
  const auto green = style::text(style::body(), c::kGreen, Align::Center);
  ui::Label& minus = addLabelWithTwin(base + "Min", {left, 168, 9, 17}, green, 2, c::kBlack, "–");
  volume.number = &addLabelWithTwin(base, {left + 16, 168, 25, 17},
                                    style::text(style::body(), c::kHighlight, Align::Center), 2);
  ui::Label& plus =
      addLabelWithTwin(base + "Pls", {left + 48, 168, 9, 17}, green, 2, c::kBlack, "+");
  addLabelWithTwin(base + "Sub", {left, 184, 57, 17}, caption(c::kNoteGreen), 1, c::kBlack,
                   script.loadText(captionText));
  minus.handPointer = plus.handPointer = true;
  minus.onClick = [this, &volume] { step(volume, -kVolumeStep); };
  plus.onClick = [this, &volume] { step(volume, kVolumeStep); };
  showVolume(volume, value);
}

// A step that cannot change the value makes no sound. A value off the 5-grid (a hand-edited file)
// stops at 0 and 100 rather than passing them.
void FrmSet::step(Volume& volume, int by) {
  if ((by > 0 && volume.value >= 100) || (by < 0 && volume.value <= 0)) return;
  script.playEffect("Click");
  // From 98 a step up gives 103, held to 100; from there a step down gives 95, so the value is
  // back on the grid.
  showVolume(volume, std::clamp(volume.value + by, 0, 100));
}

void FrmSet::showVolume(Volume& volume, int value) {
  volume.value = value;
  volume.number->setText(std::to_string(value));
}

void FrmSet::reset() {
  script.playEffect("Click");
  // The defaults are asked for with the saved language, and language_ is left as it is even when
  // another one is pending.
  const Settings defaults = defaultSettings(script.settings.language);
  showVolume(volumes_[0], defaults.volumeMusic);
  showVolume(volumes_[1], defaults.volumeEffects);
  showVolume(volumes_[2], defaults.volumeVoice);
  choose(scrolling_, defaults.scrolling);
  choose(currency_, defaults.currency);
}

void FrmSet::openControls() {
  script.playEffect("Click");
  commands_.restAll();
  openScreen<FrmCtl>(script);
}

void FrmSet::cancel() {
  script.playEffect("Click");
  script.app.close(*this);
}

void FrmSet::save() {
  script.playEffect("Click");
  Settings& s = script.settings;
  s.language = language_.chosen;
  s.scrolling = static_cast<int16_t>(scrolling_.chosen);
  s.currency = static_cast<int16_t>(currency_.chosen);
  // Without sound the volumes cannot be changed here and stay as they are.
  if (s.soundAvailable) {
    const auto music = static_cast<int16_t>(volumes_[0].value);
    // Compares the stored volume with the new one, so it has to run before the assignment below.
    // Going from 0 to 40 restarts the tune; going from 40 to 60 only changes the volume.
    if (s.volumeMusic == 0 && music > 0) {
      // Music comes back: the menu tune starts again from its beginning.
      s.volumeMusic = music;
      script.playMusic("");
      script.sound().setVolume(Channel::Music, music);
      script.playMusic("Menu");
    }
    s.volumeMusic = music;
    s.volumeEffects = static_cast<int16_t>(volumes_[1].value);
    s.volumeVoice = static_cast<int16_t>(volumes_[2].value);
    for (size_t i = 0; i < volumes_.size(); ++i)
      script.sound().setVolume(kVolumeChannels[i], volumes_[i].value);
  }
  saveSettings(script);
  // The menu shows its jukebox command only with sound and a music volume above 0, so it is
  // brought up to date after the volume is stored.
  script.screen<FrmMnu>().updateJukeboxEntry();
  script.app.close(*this);
}

// Enter saves and Esc cancels; the letters are those underlined in the commands, which follow the
// saved language rather than one chosen but not yet saved.
void FrmSet::keyUp(int key) {
  if (key == ui::keys::kEnter) return save();
  if (key == ui::keys::kEscape) return cancel();
  if (key == static_cast<int>(lblOK->shown().letter)) return save();
  if (key == static_cast<int>(lblCcl->shown().letter)) return cancel();
  if (key == static_cast<int>(lblRes->shown().letter)) return reset();
  if (key == static_cast<int>(lblCtl->shown().letter)) return openControls();
}

}  // namespace skarrow
