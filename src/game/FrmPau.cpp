#include "game/FrmPau.h"

#include <cstdio>

#include "script/ControlsHints.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

constexpr ui::Color kYellow = ui::rgb(255, 255, 0);

}  // namespace

FrmPau::FrmPau(Script& script) : PlayDialog(script, "frmPau") {}

void FrmPau::load() {
  openOverPlay();
  namespace c = ui::colors;
  using ui::Align;
  lblTim = &addLabelWithTwin("lblTim", {16, 32, 225, 17},
                             style::text(style::body(), c::kGreen, Align::Center), 2);
  showTimeOfDay();
  lblTxt1 = &addLabelWithTwin("lblTxt1", {16, 64, 225, 57},
                              style::text(style::title(36), kYellow, Align::Center), 4, c::kBlack,
                              script.loadText(12010));
  lblTxt2 = &addLabelWithTwin("lblTxt2", {16, 144, 225, 33},
                              style::text(style::body(), c::kGreen, Align::Center), 2, c::kBlack,
                              continueHint(script, 12020, 12030));
  tmrTim = &addTimer("tmrTim", 40, true);
  tmrTim->onTick = [this] { showTimeOfDay(); };
}

void FrmPau::showTimeOfDay() {
  const TimeOfDay now = script.timeOfDay();
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  if (lblTim->text() != text) lblTim->setText(text);
}

// Only the key that goes on (Space unless bound otherwise) resumes; P pressed again does nothing.
void FrmPau::keyUp(int key) {
  if (script.app.controls().continues(key)) resumePlay();
}

}  // namespace skarrow
