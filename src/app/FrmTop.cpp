#include "app/FrmTop.h"

#include "app/FrmMnu.h"
#include "app/ReplayWatching.h"
#include "game/PanelFormat.h"
#include "records/ReplayFolder.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace c = ui::colors;

std::string indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

std::string twoDigits(int n) { return formatDigits(n, 2); }

// A name edited into the file by hand may hold "&", which a label would take for an access letter.
std::string shownAsTyped(const std::string& name) {
  std::string text;
  // "Tom & Ann" becomes "Tom && Ann"; other bytes pass unchanged, so UTF-8 characters stay whole.
  for (const char ch : name) text += ch == '&' ? "&&" : std::string(1, ch);
  return text;
}

// Gold for the best, yellow-green for the second, green for the rest.
ui::Color rowColour(int rank) {
  return rank == 1 ? c::kGold : rank == 2 ? c::kHighlight : c::kGreen;
}

}  // namespace

FrmTop::FrmTop(Script& script) : GameScreen(script, "frmTop") {}

void FrmTop::load() {
  script.screen<FrmMnu>().restCommand(MenuCommand::Top);
  useDialogLook();
  using ui::Align;
  lblTtl = &addTitle(14010);
  lblCls = &addLabelWithTwin("lblCls", {491, 8, 0, 0}, style::commandStyle(), 2, c::kBlack, "X");
  lblCls->onClick = [this] { closeList(); };
  close_.add(*lblCls);
  pad.defaultCommand = lblCls;  // Enter closes, as "X" does
  lblTxt = &addLabelWithTwin("lblTxt", {16, 208, 481, 17},
                             style::text(style::body(), c::kGreen, Align::Center), 2, c::kBlack,
                             script.loadText(14020));
  // Only the first row is looked at, so the entries must be filled from the top: a score of 0
  // there stands for an empty list.
  lblTxt->setVisibleWithTwin(script.bestPlayers.rows[0].score == 0);
  for (int i = 1; i <= kBestPlayerRows; ++i) addRow(i);
}

// Every row is filled whatever it holds; only rows with a score are shown.
void FrmTop::addRow(int i) {
  using ui::Align;
  const BestPlayerEntry& entry = script.bestPlayers.rows[i - 1];
  const float top = 64.0f + 32.0f * (i - 1);
  const ui::LabelStyle look = style::text(style::body(), rowColour(i), Align::Center);
  const ui::LabelStyle small = style::text(style::body(8.25f), c::kNoteGreen, Align::Center);
  auto add = [&](const char* name, float left, float width, const ui::LabelStyle& style,
                 std::string text) {
    const int offset = style.font.points < 9 ? 1 : 2;
    ui::Label& label = addLabelWithTwin(indexed(name, i), {left, top, width, 17}, style, offset,
                                        c::kBlack, std::move(text));
    label.setVisibleWithTwin(entry.score > 0);
    return &label;
  };
  ui::LabelStyle nameLook = look;
  nameLook.align = Align::Left;
  Row& row = rows[i - 1];
  row.lblRnk = add("lblRnk", 16, 25, look, twoDigits(i));
  row.lblNam = add("lblNam", 48, 209, nameLook, shownAsTyped(entry.playerName));
  row.lblScr = add("lblScr", 264, 73, look, formatDigits(entry.score, 8));
  row.lblKll = add("lblKll", 344, 41, look, formatDigits(entry.kills, 4));
  row.lblLvl = add("lblLvl", 392, 9, look, std::to_string(entry.levelsCompleted));
  row.lblDat =
      add("lblDat", 408, 65, small,
          std::to_string(entry.year) + "/" + twoDigits(entry.month) + "/" + twoDigits(entry.day));
  row.lblVrs = add("lblVrs", 480, 17, small, "v" + std::to_string(entry.version));
  // A row whose game was kept can be watched again: a click, a tap or the pad's focus on it.
  if (entry.score > 0 &&
      replayOfRow(script.recordToWrite(kReplaysFolder), i, entry.score).has_value())
    for (ui::Label* label :
         {row.lblRnk, row.lblNam, row.lblScr, row.lblKll, row.lblLvl, row.lblDat, row.lblVrs}) {
      label->handPointer = true;
      label->onClick = [this, i] { watch(bestRowReplay(script.recordToWrite(kReplaysFolder), i)); };
    }
}

// The list goes first, as its closing leads on; then the game plays again.
void FrmTop::watch(const std::filesystem::path& file) {
  closeList();
  Script& s = script;
  s.app.post([&s, file] { watchReplayFile(s, file); });
}

void FrmTop::keyUp(int key) {
  namespace k = ui::keys;
  if (key == k::kEnter || key == k::kEscape || key == k::kSpace) closeList();
  // The last game, kept whether or not it reached the list.
  if (key == k::functionKey(5) &&
      std::filesystem::exists(lastGameReplay(script.recordToWrite(kReplaysFolder), 1)))
    watch(lastGameReplay(script.recordToWrite(kReplaysFolder), 1));
}

void FrmTop::closeList() {
  script.playEffect("Click");
  script.app.close(*this);
}

}  // namespace skarrow
