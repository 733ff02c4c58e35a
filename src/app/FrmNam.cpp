#include "app/FrmNam.h"

#include "app/BestPlayersFlow.h"
#include "records/Windows1252.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace c = ui::colors;

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// One typed character (UTF-8) that a name may hold: the best-players file keeps names as
// Windows-1252 bytes between double quotes, so a character must have such a byte and be no
// control character, and the double quote and the ampersand are kept out as the screen says.
bool nameCharacter(std::string_view character) {
  const std::string stored = windows1252FromUtf8(character);
  if (stored.size() != 1 || (stored == "?" && character != "?")) return false;
  const auto byte = static_cast<unsigned char>(stored[0]);
  const bool control = byte < 32 || byte == 127 || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
                       byte == 0x90 || byte == 0x9D;
  return !control && byte != '"' && byte != '&';
}

}  // namespace

FrmNam::FrmNam(Script& script) : GameScreen(script, "frmNam") {}

void FrmNam::load() {
  script.playMusic("Interlude");
  script.playVoice("Congratulations");
  useDialogLook();
  // An equal score ranks below the entry already there.
  std::int16_t rank = 1;
  for (const BestPlayerEntry& row : script.bestPlayers.rows)
    if (row.score >= script.game.score) ++rank;
  script.newEntryRank = rank;

  using ui::Align;
  auto text = [this](const char* name, ui::Rect box, float points, ui::Color colour,
                     std::string content) {
    return &addLabelWithTwin(name, box, style::text(style::body(points), colour, Align::Center),
                             points < 9 ? 1 : 2, c::kBlack, std::move(content));
  };
  lblTxt1 = text("lblTxt1", {16, 16, 224, 16}, 9.75f, c::kGold, script.loadText(16010));
  lblTxt2 =
      text("lblTxt2", {16, 40, 224, 32}, 9.75f, c::kGreen,
           script.loadText(16020) + " " + std::to_string(rank) + " " + script.loadText(16030));
  lblTxt3 = text("lblTxt3", {16, 88, 224, 16}, 9.75f, c::kGreen, script.loadText(16040));
  lblTxt4 = text("lblTxt4", {16, 104, 225, 17}, 8.25f, c::kNoteGreen, script.loadText(16050));
  lblNam = text("lblNam", {16, 128, 224, 16}, 9.75f, c::kHighlight, "");
  lblNam->onMouseMove = [this] { commands_.restAll(); };
  lblOK = &addLabelWithTwin("lblOK", {102, 160, 0, 0}, style::commandStyle(), 2, c::kBlack,
                            script.loadText(16060));
  lblOK->centreOn(width() / 2.0f);  // where the English text stands, in every language
  lblOK->onClick = [this] { confirm(); };
  commands_.add(*lblOK);
  lblOK->setVisibleWithTwin(false);
  // A pad offers the letters, digits and the signs a name most often needs.
  pad.typing = {lblNam,
                {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789", " .-'!?",
                 "ÄÖÜäöüßÀÈÉÌÒÙàèéìòùÇçÑñ"},
                kLongestPlayerName};
  pad.typing.hint = &addPadHint();
}

void FrmNam::keyPress(std::string_view utf8) {
  for (std::size_t start = 0; start < utf8.size();) {
    std::size_t end = start + 1;
    while (end < utf8.size() && continuationByte(utf8[end])) ++end;
    const std::string_view character = utf8.substr(start, end - start);
    start = end;
    if (length_ == kLongestPlayerName || !nameCharacter(character)) continue;
    name_ += character;
    ++length_;
    showName();
  }
}

void FrmNam::keyDown(int key) {
  if (key != ui::keys::kBackspace || name_.empty()) return;
  while (continuationByte(name_.back())) name_.pop_back();
  name_.pop_back();
  --length_;
  showName();
}

void FrmNam::keyUp(int key) {
  if (key == ui::keys::kEnter && lblOK->visible) confirm();
}

void FrmNam::showName() {
  lblNam->setText(name_);
  lblOK->setVisibleWithTwin(!name_.empty());
}

void FrmNam::confirm() {
  script.playEffect("Click");
  const GameState& game = script.game;
  insertBestPlayer(script, script.newEntryRank,
                   {name_, game.score, game.kills, game.level, today()});
  script.app.close(*this);
}

}  // namespace skarrow
