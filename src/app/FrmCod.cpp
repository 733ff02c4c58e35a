#include "app/FrmCod.h"

#include <optional>

#include "app/FrmMnu.h"
#include "app/FrmPal.h"
#include "app/SavedGameFlow.h"
#include "game/FrmGam.h"
#include "game/GameStart.h"
#include "script/MessageLine.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

constexpr std::size_t kCodeLength = 4;
constexpr std::string_view kWeaponCode = "HXWM";
constexpr std::string_view kPictureCode = "YTRF";

// A digit or a capital letter as typed into the code; small letters become capitals, anything
// else (space, punctuation, accented letters, control keys) is no part of a code.
std::optional<char> codeCharacter(char typed) {
  if (typed >= '0' && typed <= '9') return typed;
  if (typed >= 'A' && typed <= 'Z') return typed;
  if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
  return std::nullopt;
}

// "SAV1" .. "SAV9" name saving places 1..9.
std::optional<int> savingPlaceOf(std::string_view code) {
  if (code.size() == kCodeLength && code.starts_with("SAV") && code[3] >= '1' && code[3] <= '9')
    return code[3] - '0';
  return std::nullopt;
}

}  // namespace

FrmCod::FrmCod(Script& script) : GameScreen(script, "frmCod") {}

void FrmCod::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Code);
  useDialogLook();
  namespace c = ui::colors;
  using ui::Align;
  lblTtl = &addTitle(19010);
  lblTxt1 = &addLabelWithTwin("lblTxt1", {16, 64, 224, 16},
                              style::text(style::body(), c::kGreen, Align::Center), 2, c::kBlack,
                              script.loadText(19020));
  lblCod = &addLabelWithTwin("lblCod", {16, 88, 224, 64},
                             style::text(style::body(36), c::kHighlight, Align::Center), 2);
  auto addCommand = [this](const char* name, float left, int textBase, void (FrmCod::*action)()) {
    ui::Label& label = addLabelWithTwin(name, {left, 160, 0, 0}, style::commandStyle(), 2,
                                        ui::colors::kBlack, script.loadText(textBase));
    label.onClick = [this, action] { (this->*action)(); };
    commands_.add(label);
    return &label;
  };
  lblOK = addCommand("lblOK", 60, 19030, &FrmCod::confirm);
  lblCcl = addCommand("lblCcl", 153, 19040, &FrmCod::cancel);
  lblOK->setVisibleWithTwin(false);
  pad.typing = {lblCod, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"}, kCodeLength};
  pad.typing.hint = &addPadHint();
}

void FrmCod::keyPress(std::string_view utf8) {
  // Bytes of characters beyond ASCII are never digits or letters, so bytewise is safe.
  for (const char typed : utf8) {
    if (code_.size() == kCodeLength) return;
    if (const auto character = codeCharacter(typed)) {
      code_ += *character;
      showCode();
    }
  }
}

void FrmCod::keyDown(int key) {
  if (key != ui::keys::kBackspace || code_.empty()) return;
  code_.pop_back();
  showCode();
}

void FrmCod::keyUp(int key) {
  if (key == ui::keys::kEnter && lblOK->visible)
    confirm();
  else if (key == ui::keys::kEscape)
    cancel();
}

void FrmCod::showCode() {
  lblCod->setText(code_);
  lblOK->setVisibleWithTwin(code_.size() == kCodeLength);
}

void FrmCod::clearCode() {
  code_.clear();
  showCode();
}

void FrmCod::cancel() {
  script.playEffect("Click");
  script.app.close(*this);
}

// Every code first resets the game, so whatever it starts begins as a new game without a place.
// Starting play closes this screen; every other outcome leaves it open with the code cleared.
void FrmCod::confirm() {
  script.playEffect("Click");
  script.app.close<FrmGam>();
  script.play.savingPlace = 0;
  newGame(script);
  const std::string code = code_;
  GameState& game = script.game;
  if (const auto place = savingPlaceOf(code)) {
    resumeSavedGame(*place);
  } else if (const auto level = script.levelTables.levelForCode(code)) {
    game.level = *level;
    game.money = static_cast<std::int16_t>(1500 + 500 * (*level - 2));
    startPlay(script);
  } else if (code == kWeaponCode) {
    game.efficiency = 99;
    game.power = 99;
    game.range = 999;
    game.reloadTime = 0;
    startPlay(script);
  } else if (code == kPictureCode) {
    openScreen<FrmPal>(script, [&script = script] {
      if (FrmCod* entry = script.app.find<FrmCod>()) entry->clearCode();
    });
  } else {
    showMessage(script, script.loadText(40), true);
    clearCode();
  }
}

void FrmCod::resumeSavedGame(int place) {
  script.play.savingPlace = static_cast<std::int16_t>(place);
  if (savingPlaceInUse(script, place)) {
    loadGame(script);  // starts play, or says why not and clears the code
    return;
  }
  showMessage(script, script.loadText(110), true);
  clearCode();
}

}  // namespace skarrow
