#include "app/FrmInf.h"

#include "app/CreditsLines.h"
#include "app/FrmMnu.h"
#include "script/Rounding.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

constexpr int kTickMs = 32;
constexpr float kStartShift = 384;  // every line starts just below the band
// Ticks of the scroll: still until kFirstMove, rising until kLastMove, the music fading from
// kFadeFrom to kEnd - 1, the band closing at kEnd.
constexpr int kFirstMove = 26, kLastMove = 2721, kFadeFrom = 2622, kEnd = 2746;

}  // namespace

FrmInf::FrmInf(Script& script) : GameScreen(script, "frmInf") {}

void FrmInf::load() {
  FrmMnu& menu = script.screen<FrmMnu>();
  menu.restCommand(MenuCommand::Inf);
  backColor = ui::colors::kBlack;
  backPicture = ui::Gallery::logo(26);
  pad.tapLeaves = true;  // a finger ends the credits as Esc does

  lblTxt.assign(kCreditsLineCount, nullptr);
  for (const CreditsLine& line : creditsLines([this](int base) { return script.loadText(base); })) {
    ui::Label& label = addLabel(
        "lblTxt(" + std::to_string(line.index) + ")",
        {line.left, line.top + kStartShift, line.width, line.height},
        style::text(style::body(line.points), ui::colors::kWhite, ui::Align::Center), line.text);
    lblTxt[static_cast<size_t>(line.index)] = &label;
  }

  script.playMusic(script.random.next() <= 0.5f ? "Game06" : "Game07");
  menu.hideForCredits();  // the logo above stands still while the credits run
  script.sequenceStep = 0;
  tmrScr = &addTimer("tmrScr", kTickMs, true);
  tmrScr->onTick = [this] { tick(); };
}

void FrmInf::tick() {
  const int s = ++script.sequenceStep;
  if (s >= kFirstMove && s <= kLastMove)
    for (ui::Label* label : lblTxt)
      if (label) label->top -= 1;

  const Settings& settings = script.settings;
  if (s >= kFadeFrom && s < kEnd && settings.soundAvailable && settings.volumeMusic > 0)
    script.sound().setVolume(Channel::Music,
                             roundHalfEven((kEnd - 1 - s) / (123.0 / settings.volumeMusic)));

  if (s == kEnd) {
    script.app.close(*this);
    script.playMusic("");
    if (settings.soundAvailable) script.sound().setVolume(Channel::Music, settings.volumeMusic);
    script.screen<FrmMnu>().replayFromCredits();
  }
}

// Esc jumps to the end: the next tick closes the band, skipping the fade.
void FrmInf::keyUp(int key) {
  if (key != ui::keys::kEscape) return;
  script.playEffect("Click");
  script.sequenceStep = kEnd - 1;
}

}  // namespace skarrow
