#include "app/FrmMnu.h"

#include "app/MessageLine.h"
#include "app/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmMnu::FrmMnu(Script& script) : GameScreen(script, "frmMnu", 1024, 768) {}

void FrmMnu::load() {
  backColor = ui::colors::kBlack;
  lblMsg = &addLabelWithTwin("lblMsg", {8, 384, 1009, 25},
                             style::text(style::body(12), ui::colors::kWhite, ui::Align::Center), 2,
                             ui::rgb(128, 128, 128));
  lblMsg->setVisibleWithTwin(false);
  tmrClrMsg = &addTimer("tmrClrMsg", 5000, false);
  tmrClrMsg->onTick = [this] {
    lblMsg->setVisibleWithTwin(false);
    tmrClrMsg->stop();
  };
}

void FrmMnu::showMessage(const std::string& text, bool error) {
  tmrClrMsg->stop();
  if (error) script.playEffect("Error");
  lblMsg->setColor(error ? ui::colors::kRed : ui::colors::kWhite);
  lblMsg->twin()->setColor(error ? ui::rgb(128, 0, 0) : ui::rgb(128, 128, 128));
  lblMsg->setText(text);
  lblMsg->setVisibleWithTwin(true);
  tmrClrMsg->start();
}

void FrmMnu::keyUp(int key) {
  // Until the menu's commands exist, Esc leaves the program.
  if (key == ui::keys::kEscape) {
    script.sound().close();
    script.app.close(*this);
  }
}

// The commands, the opening sequence and the flicker come with the full menu.
void FrmMnu::restCommand(MenuCommand) {}
void FrmMnu::updateJukeboxEntry() {}
void FrmMnu::hideForCredits() { lblMsg->setVisibleWithTwin(false); }
void FrmMnu::replayFromCredits() { script.sequenceStep = 23; }

void showMessage(Script& script, const std::string& text, bool error) {
  script.screen<FrmMnu>().showMessage(text, error);
}

}  // namespace skarrow
