#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/FrmNam.h"
#include "app/FrmTop.h"
#include "records/BestPlayers.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::TestGame;
namespace keys = ui::keys;
namespace colors = ui::colors;

// Four players, scores falling: 90000, 45000, 12000 and 5000.
BestPlayers fourPlayers() {
  // The fourth value is the level reached; the list keeps the levels completed, one less, so the 5
  // of rank 1 is shown later as 4. The last name is three spaces, which counts as a name.
  BestPlayers list = emptyBestPlayers();
  insertBestPlayer(list, 1, {"Doe, John", 90000, 120, 5, {2026, 3, 5}});
  insertBestPlayer(list, 2, {"Müller", 45000, 80, 4, {2025, 11, 20}});
  insertBestPlayer(list, 3, {"Ann", 12000, 7, 10, {2024, 1, 1}});
  insertBestPlayer(list, 4, {"   ", 5000, 1, 1, {2024, 12, 31}});
  return list;
}

// The file must be written before menuReady, as the list is read while the menu starts. Clearing
// the log afterwards leaves a test with just the sounds made since the screen opened.
FrmTop& openList(TestGame& game, const BestPlayers& list) {
  game.writeDataFile("BestPlayers", formatBestPlayersFile(list));
  menuReady(game);
  game.press(keys::functionKey(3));
  game.audio.log.clear();
  return *game.find<FrmTop>();
}

// True only if label and shadow both show, so expecting false passes when either is hidden. The
// label must have a twin.
bool shown(const ui::Label& label) { return label.visible && label.twin()->visible; }

std::vector<std::string> texts(const FrmTop::Row& row) {
  return {row.lblRnk->text(), row.lblNam->text(), row.lblScr->text(), row.lblKll->text(),
          row.lblLvl->text(), row.lblDat->text(), row.lblVrs->text()};
}

TEST(BestPlayersScreensTest, EmptyListSaysSo) {
  TestGame game;
  FrmTop& top = openList(game, emptyBestPlayers());
  EXPECT_EQ(game.app.activeScreen(), &top);
  EXPECT_EQ(top.lblTtl->text(), "BEST PLAYERS");
  EXPECT_TRUE(shown(*top.lblTxt));
  EXPECT_EQ(top.lblTxt->text(), "No entries yet.");
  for (const FrmTop::Row& row : top.rows) EXPECT_FALSE(row.lblRnk->visible || row.lblNam->visible);
}

// The title stands on the dialog's middle, 256, in every language.
TEST(BestPlayersScreensTest, TitleStandsOnTheMiddleInEveryLanguage) {
  const char* titles[] = {"BEST PLAYERS", "BESTE SPIELER", "MIGLIORI GIOCATORI"};
  for (int language = 0; language < languageCount(); ++language) {
    TestGame game;
    game.writeDataFile("BestPlayers", formatBestPlayersFile(emptyBestPlayers()));
    menuReady(game, testing::settingsLine(language));
    game.press(keys::functionKey(3));
    const FrmTop& top = *game.find<FrmTop>();
    if (language < static_cast<int>(std::size(titles))) {
      EXPECT_EQ(top.lblTtl->text(), titles[language]);
    }
    EXPECT_EQ(top.lblTtl->left + top.lblTtl->width / 2, 256) << language;
    EXPECT_EQ(top.lblTtl->top, 16) << language;
    EXPECT_EQ(top.lblTtl->twin()->left, top.lblTtl->left + 2) << language;
  }
}

TEST(BestPlayersScreensTest, RowsWithAScoreShowEveryColumn) {
  BestPlayers list = fourPlayers();
  list.rows[4] = list.rows[3];  // a score of more than eight digits, at rank 5
  list.rows[4].rank = 5;
  list.rows[4].score = 123456789;
  list.rows[4].playerName = "Tom & Jerry";  // only a hand edit can put "&" into a name
  list.listCheck = computeListCheck(list.rows);
  TestGame game;
  FrmTop& top = openList(game, list);
  EXPECT_FALSE(top.lblTxt->visible);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(texts(top.rows[0]),
            (Texts{"01", "Doe, John", "00090000", "0120", "4", "2026/03/05", "v3"}));
  EXPECT_EQ(texts(top.rows[1]),
            (Texts{"02", "Müller", "00045000", "0080", "3", "2025/11/20", "v3"}));
  EXPECT_EQ(texts(top.rows[2]), (Texts{"03", "Ann", "00012000", "0007", "9", "2024/01/01", "v3"}));
  EXPECT_EQ(texts(top.rows[3]), (Texts{"04", "   ", "00005000", "0001", "0", "2024/12/31", "v3"}));
  EXPECT_EQ(top.rows[4].lblScr->text(), "123456789");
  EXPECT_EQ(top.rows[4].lblNam->shown().shown, "Tom & Jerry");
  for (int i = 0; i < kBestPlayerRows; ++i) {
    const FrmTop::Row& row = top.rows[i];
    for (const ui::Label* label :
         {row.lblRnk, row.lblNam, row.lblScr, row.lblKll, row.lblLvl, row.lblDat, row.lblVrs})
      EXPECT_EQ(shown(*label), i < 5) << label->name();
    EXPECT_EQ(row.lblRnk->top, 64 + 32 * i);
  }
  EXPECT_EQ(top.rows[0].lblNam->color(), colors::kGold);
  EXPECT_EQ(top.rows[1].lblNam->color(), colors::kHighlight);
  EXPECT_EQ(top.rows[2].lblNam->color(), colors::kGreen);
  EXPECT_EQ(top.rows[0].lblDat->color(), colors::kNoteGreen);
  EXPECT_EQ(top.rows[0].lblDat->twinOffset(), 1);
  EXPECT_EQ(top.rows[0].lblNam->twinOffset(), 2);
}

TEST(BestPlayersScreensTest, XEnterEscapeAndSpaceClose) {
  const int others[] = {keys::letter('X'), keys::functionKey(3), keys::kBackspace};
  // 0 stands for a click on lblCls. The letter X, F3 and Backspace come first and must leave the
  // screen open; the single Click at the end also proves that they made no sound.
  for (const int key : {keys::kEnter, keys::kEscape, keys::kSpace, 0}) {
    TestGame game;
    FrmTop& top = openList(game, fourPlayers());
    for (const int other : others) game.press(other);
    EXPECT_EQ(game.find<FrmTop>(), &top);
    key ? game.press(key) : game.click(*top.lblCls);
    EXPECT_EQ(game.find<FrmTop>(), nullptr) << key;
    EXPECT_EQ(game.app.activeScreen(), game.find<FrmMnu>()) << key;
    EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Click"}) << key;
  }
}

// The name entry over the menu as the end of a game opens it, for a game with `score`.
struct NameEntry {
  TestGame game;
  FrmNam* screen = nullptr;
  bool closed = false;

  // Score, kills and level are set before the screen opens, because the rank is worked out then.
  // The callback writes to closed through this object, which must therefore stay in place while
  // the screen lives.
  explicit NameEntry(std::int32_t score) {
    game.writeDataFile("BestPlayers", formatBestPlayersFile(fourPlayers()));
    menuReady(game);
    game.script.game.score = score;
    game.script.game.kills = 33;
    game.script.game.level = 6;
    game.app.dispatch([&] { screen = &openScreen<FrmNam>(game.script, [&] { closed = true; }); });
  }
};

TEST(BestPlayersScreensTest, NameEntryTellsTheRankBelowAnEqualScore) {
  NameEntry entry(5000);  // equal to rank 4
  EXPECT_EQ(entry.game.script.newEntryRank, 5);
  EXPECT_EQ(entry.screen->lblTxt2->text(), "You have made it on rank 5 among the best players.");
  EXPECT_EQ(entry.game.audio.played(Channel::Music).back(), "Interlude");
  EXPECT_EQ(entry.game.audio.played(Channel::Voice).back(), "Congratulations");
  EXPECT_EQ(entry.screen->lblTxt4->shown().shown, "(max. 25 characters, no \" and &)");
  // One point above the best score is enough for rank 1.
  EXPECT_EQ(NameEntry(90001).game.script.newEntryRank, 1);
}

TEST(BestPlayersScreensTest, NameTakesWhatTheFileCanHoldUpToTwentyFiveCharacters) {
  struct Case {
    std::vector<std::string> typed;
    std::string name;
  };
  const Case cases[] = {
      {{"Zoë", " ", "O'Neil, Ann"}, "Zoë O'Neil, Ann"},
      {{"a\"b&c"}, "abc"},                 // the two refused characters, at any length
      {{"  "}, "  "},                      // spaces alone make a name
      {{"€uro £ ¥en ß"}, "€uro £ ¥en ß"},  // all have a byte in the file's code page
      {{"Łódź", "日本", "😀", "\t", "\x7f", "\xc2\x81", "\xff"}, "ód"},  // no byte, or a control
      {{std::string(24, 'x'), "é", "y", "z"}, std::string(24, 'x') + "é"},
  };
  for (const Case& c : cases) {
    NameEntry entry(7000);
    for (const std::string& typed : c.typed) entry.game.type(typed);
    EXPECT_EQ(entry.screen->name(), c.name);
    EXPECT_EQ(entry.screen->lblNam->text(), c.name);
    EXPECT_EQ(entry.screen->lblNam->twin()->text(), c.name);
    EXPECT_EQ(shown(*entry.screen->lblOK), !c.name.empty()) << c.name;
  }
}

TEST(BestPlayersScreensTest, BackspaceToNothingTakesEnterAwayAndThereIsNoOtherWayOut) {
  NameEntry entry(7000);
  FrmNam& screen = *entry.screen;
  EXPECT_FALSE(screen.lblOK->visible);
  entry.game.type("Aé");
  EXPECT_TRUE(shown(*screen.lblOK));
  // Removes the whole é, both of its bytes, and leaves A.
  entry.game.press(keys::kBackspace);
  EXPECT_EQ(screen.name(), "A");
  EXPECT_TRUE(shown(*screen.lblOK));
  entry.game.press(keys::kBackspace);
  entry.game.press(keys::kBackspace);
  EXPECT_EQ(screen.name(), "");
  EXPECT_FALSE(screen.lblOK->visible || screen.lblOK->twin()->visible);
  for (const int key : {keys::kEnter, keys::kEscape, keys::kSpace}) entry.game.press(key);
  EXPECT_EQ(entry.game.find<FrmNam>(), &screen);
  EXPECT_FALSE(entry.closed);
}

TEST(BestPlayersScreensTest, ConfirmedNameEntersTheListAndTheFile) {
  for (const bool click : {false, true}) {
    NameEntry entry(7000);
    EXPECT_TRUE(entry.game.app.textInputWanted()) << "the name entry types";
    entry.game.type("Kim");
    entry.game.audio.log.clear();
    click ? entry.game.click(*entry.screen->lblOK) : entry.game.press(keys::kEnter);
    EXPECT_EQ(entry.game.find<FrmNam>(), nullptr);
    EXPECT_FALSE(entry.game.app.textInputWanted()) << "the name is typed";
    entry.game.advance(0);
    EXPECT_TRUE(entry.closed);
    EXPECT_EQ(entry.game.audio.played(Channel::Effect), std::vector<std::string>{"Click"});
    const BestPlayers& list = entry.game.script.bestPlayers;
    const BestPlayerEntry& row = list.rows[3];
    EXPECT_EQ(row.playerName, "Kim");
    EXPECT_EQ(row.score, 7000);
    EXPECT_EQ(row.kills, 33);
    EXPECT_EQ(row.levelsCompleted, 5);
    EXPECT_EQ(list.rows[4].score, 5000);  // moved down one
    EXPECT_EQ(entry.game.readDataFile("BestPlayers"), formatBestPlayersFile(list));
  }
}

}  // namespace
}  // namespace skarrow
