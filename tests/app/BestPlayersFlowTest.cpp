#include "app/BestPlayersFlow.h"

#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/FrmMnu.h"
#include "records/BestPlayers.h"
#include "support/TestGame.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::reachMenu;
using testing::TestGame;

BestPlayers listWithOneEntry() {
  BestPlayers list = emptyBestPlayers();
  insertBestPlayer(list, 1, NewBestPlayer{"Mira, Anna", 4200, 17, 4, {2024, 5, 6}});
  return list;
}

TEST(BestPlayersFlowTest, MissingFileIsWrittenEmptyWithoutAWord) {
  TestGame game;
  FrmMnu& menu = reachMenu(game);
  // One millisecond short of the sequence's end, so that the next advance(1) is exactly its last
  // step.
  game.advance(testing::kSequenceMs - 1);
  EXPECT_FALSE(game.dataFileExists("BestPlayers"));  // read at the last step, not before
  game.advance(1);
  EXPECT_EQ(game.readDataFile("BestPlayers"), formatBestPlayersFile(emptyBestPlayers()));
  EXPECT_EQ(game.script.bestPlayers, emptyBestPlayers());
  EXPECT_EQ(menu.lblMsg->text(), "Welcome to SKARROW!");
  EXPECT_TRUE(game.audio.played(Channel::Effect) == std::vector<std::string>{"Intro"});
}

TEST(BestPlayersFlowTest, GoodFileIsReadAndLeftAlone) {
  TestGame game;
  const std::string file = formatBestPlayersFile(listWithOneEntry());
  game.writeDataFile("BestPlayers", file);
  menuReady(game);
  EXPECT_EQ(game.script.bestPlayers, listWithOneEntry());
  EXPECT_EQ(game.readDataFile("BestPlayers"), file);
}

TEST(BestPlayersFlowTest, DamagedFileIsRebuiltEmptyAndItsRedMessageReplacesTheWelcome) {
  std::string tampered = formatBestPlayersFile(listWithOneEntry());
  // The stored check still belongs to 17 kills, so a row that looks well formed has to be found
  // out by it.
  tampered.replace(tampered.find(",17,"), 4, ",18,");  // the kills of row 1
  // The length is given because the string would otherwise end at its first zero byte.
  const std::string cases[] = {tampered, "not a list at all\r\n", std::string("\0\xff", 2)};
  for (const std::string& bytes : cases) {
    TestGame game;
    game.writeDataFile("BestPlayers", bytes);
    FrmMnu& menu = reachMenu(game);
    game.advance(testing::kSequenceMs);
    EXPECT_EQ(game.readDataFile("BestPlayers"), formatBestPlayersFile(emptyBestPlayers()));
    EXPECT_EQ(game.script.bestPlayers, emptyBestPlayers());
    EXPECT_EQ(menu.lblMsg->text(),
              "The file with the list of the best players was damaged and has been created newly.");
    EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
    EXPECT_EQ(menu.lblMsg->twin()->color(), ui::rgb(128, 0, 0));
    EXPECT_EQ(game.audio.played(Channel::Effect).back(), "Error");
  }
}

TEST(BestPlayersFlowTest, InsertedEntryIsKeptAndWrittenForTheNextStart) {
  TestGame game;
  menuReady(game);
  insertBestPlayer(game.script, 1, NewBestPlayer{"Mira, Anna", 4200, 17, 4, {2024, 5, 6}});
  EXPECT_EQ(game.script.bestPlayers, listWithOneEntry());
  BestPlayersRead reread = readBestPlayersFile(game.root / "Data" / "BestPlayers");
  EXPECT_EQ(reread.state, BestPlayersFileState::Ok);
  EXPECT_EQ(reread.list, listWithOneEntry());

  // The date comes from the real clock, so only its range can be checked.
  const EntryDate date = today();
  EXPECT_GE(date.year, 2024);
  EXPECT_TRUE(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31);
}

// A folder in the file's place: nothing can be created or kept there, and the player is told so
// rather than that the list "has been created newly". The list lives on in memory.
TEST(BestPlayersFlowTest, AListThatCannotBeStoredIsSaidSoAndKeptInMemory) {
  TestGame game;
  // The folder has another inside it because an empty one could be removed as a plain file is.
  std::filesystem::create_directories(game.root / "Data" / "BestPlayers" / "inside");
  FrmMnu& menu = reachMenu(game);
  game.advance(testing::kSequenceMs);
  EXPECT_EQ(menu.lblMsg->text(),
            "The list of the best players cannot be stored. It is kept until the program ends.");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
  EXPECT_EQ(game.script.bestPlayers, emptyBestPlayers());

  game.advance(5000);
  // The list takes the entry although the write fails. The message differs from the one at the
  // start, so finding it proves that this insert put it up.
  insertBestPlayer(game.script, 1, NewBestPlayer{"Mira, Anna", 4200, 17, 4, {2024, 5, 6}});
  EXPECT_EQ(game.script.bestPlayers, listWithOneEntry());
  EXPECT_TRUE(menu.lblMsg->visible);
  EXPECT_EQ(menu.lblMsg->text(), "The list of the best players could not be saved.");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
  EXPECT_EQ(game.audio.played(Channel::Effect).back(), "Error");
  EXPECT_TRUE(std::filesystem::is_directory(game.root / "Data" / "BestPlayers" / "inside"));
}

}  // namespace
}  // namespace skarrow
