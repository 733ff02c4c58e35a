#include "game/FrmMsg.h"

#include "game/FrmGam.h"
#include "script/Rounding.h"
#include "script/Styles.h"
#include "shop/FrmShp.h"

namespace skarrow {
namespace {

constexpr int kLastStep = 103;  // about ten seconds at 97 ms a step

std::uint8_t shade(double value) { return static_cast<std::uint8_t>(roundHalfEven(value)); }

}  // namespace

FrmMsg::FrmMsg(Script& script) : GameScreen(script, "frmMsg") { backColor = ui::colors::kBlack; }

void FrmMsg::load() {
  script.playMusic("Intro");
  script.play.messageStep = 0;
  ui::LabelStyle look{style::body(48), ui::colors::kBlack, ui::Align::Center, true};
  lblMsg = &addLabelWithTwin("lblMsg", {501, 344, 0, 0}, look, 4, ui::colors::kBlack,
                             script.loadText(10010) + " " + std::to_string(script.game.level));
  lblMsg->centreOn(width() / 2.0f);  // centred on the screen whatever the language's word
  tmrAnm = &addTimer("tmrAnm", 97, true);
  tmrAnm->onTick = [this] { step(); };
}

// Fades from black to cyan (0, 255, 255) and back, the shadow at half the brightness; the voice
// says "Level" and then the number at the brightest moment.
void FrmMsg::step() {
  std::int16_t& n = script.play.messageStep;
  n = static_cast<std::int16_t>(n + 1);
  if (n - 1 == 37) script.playVoice("Level");
  if (n == 51) script.playVoice(script.game.level);
  if (n <= 51) {
    lblMsg->setColor(ui::rgb(0, shade(5 * n), shade(5 * n)));
    lblMsg->twin()->setColor(ui::rgb(0, shade(2.5 * n), shade(2.5 * n)));
  } else if (n < kLastStep) {
    lblMsg->setColor(ui::rgb(0, shade(510 - 5 * n), shade(510 - 5 * n)));
    lblMsg->twin()->setColor(ui::rgb(0, shade(255 - 2.5 * n), shade(255 - 2.5 * n)));
  } else if (n == kLastStep) {
    openScreen<FrmGam>(script);
    script.app.close(*this);
    openScreen<FrmShp>(script);
  }
}

}  // namespace skarrow
