#include "app/FrmMan.h"

#include "app/FrmMnu.h"
#include "app/ManualFile.h"
#include "script/ControlsHints.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {

FrmMan::FrmMan(Script& script) : GameScreen(script, "frmMan") {}

void FrmMan::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Man);
  useDialogLook();
  namespace c = ui::colors;
  using ui::Align;

  lblCls = &addLabelWithTwin("lblCls", {491, 8, 0, 0}, style::commandStyle(), 2, c::kBlack, "X");
  lblCls->onClick = [this] { closeManual(); };
  close_.add(*lblCls);
  pad.defaultCommand = lblCls;  // Enter closes, as "X" does

  addTitle(13010);

  // Key names stand out; what they do is in the body green.
  struct Line {
    const char* name;
    int text;
    float top, height;
    float points;
    ui::Color color;
  };
  const Line lines[] = {
      {"lblTxt01", 13020, 80, 17, 9.75f, c::kHighlight},
      {"lblTxt02", 13030, 96, 17, 9.75f, c::kGreen},
      {"lblTxt05", 13060, 128, 17, 9.75f, c::kHighlight},
      {"lblTxt06", 13070, 144, 17, 9.75f, c::kGreen},
      {"lblTxt07", 13080, 176, 17, 9.75f, c::kHighlight},
      {"lblTxt08", 13090, 192, 17, 9.75f, c::kGreen},
      {"lblTxt09", 13100, 224, 17, 9.75f, c::kHighlight},
      {"lblTxt10", 13110, 240, 17, 9.75f, c::kGreen},
      {"lblTxt11", 13120, 272, 33, 9.75f, c::kHighlight},
      {"lblTxt12", 13130, 336, 33, 8.25f, c::kGreen},
  };
  // The keys of play as the player bound them (the game's own names while they are the defaults).
  using A = ui::PlayAction;
  auto textOf = [this](int text) {
    switch (text) {
      case 13020:
        return keysHint(script, text, {A::Up, A::Down, A::Left, A::Right});
      case 13060:
        return keysHint(script, text, {A::Shoot});
      case 13080:
        return keysHint(script, text, {A::Zap});
      case 13100:
        return keysHint(script, text, {A::Pause});
      default:
        return script.loadText(text);
    }
  };
  for (const Line& line : lines)
    addLabelWithTwin(line.name, {16, line.top, 481, line.height},
                     style::text(style::body(line.points), line.color, Align::Center),
                     line.points < 9 ? 1 : 2, c::kBlack, textOf(line.text));
  // The PDF manual the line above points to, in the player's language, under the small print.
  addLabelWithTwin("lblPdf", {16, 366, 481, 14},
                   style::text(style::body(8.25f), c::kHighlight, Align::Center), 1, c::kBlack,
                   manualToOpen(script.manualFolder, script.settings.language));
}

void FrmMan::closeManual() {
  script.playEffect("Click");
  script.app.close(*this);
}

void FrmMan::keyUp(int key) {
  namespace k = ui::keys;
  // Acts when the key is released, not when it goes down.
  if (key == k::kEnter || key == k::kEscape || key == k::kSpace) closeManual();
}

}  // namespace skarrow
