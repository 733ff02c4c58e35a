#include "records/SavedGame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MenuTestSupport.h"
#include "app/FrmCod.h"
#include "app/SavedGameFlow.h"
#include "game/FrmGam.h"
#include "game/FrmMsg.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::TestGame;
namespace keys = ui::keys;

// A game well on its way, with energy half-way between two whole numbers.
GameState gameInProgress() { return {4, 6, 51234, 2345, 67, 57.5f, 9, 8, 420, 900, 3}; }

bool save(TestGame& game) {
  bool saved = false;
  game.app.dispatch([&] { saved = saveGame(game.script); });
  return saved;
}

void resume(TestGame& game, int place) {
  game.press(keys::functionKey(2));
  game.type("SAV" + std::to_string(place));
  game.press(keys::kEnter);
}

// A resumed game put away: its level message closed and the menu back, as a game's end does.
void backToMenu(TestGame& game) {
  game.app.dispatch([&] {
    game.app.close<FrmMsg>();
    game.app.close<FrmGam>();
    game.script.screen<FrmMnu>().returnFromGame();
  });
}

TEST(SavedGameTest, SavedAndResumedGameGoesOnWhereItStopped) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  game.script.game = gameInProgress();
  ASSERT_TRUE(save(game));
  EXPECT_EQ(game.script.play.savingPlace, 1);
  // Energy 57.5 is stored as 58, halves going to the even neighbour.
  EXPECT_EQ(game.readDataFile("SavedGame1"),
            formatSavedGame({4, 6, 51234, 2345, 67, 58, 9, 8, 420, 900, 3}));
  EXPECT_EQ(menu.lblMsg->text(), "The game has been saved. (code SAV1)");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kWhite);
  EXPECT_TRUE(game.audio.played(Channel::Effect).empty());

  game.script.game = GameState{};
  game.script.play.savingPlace = 0;
  resume(game, 1);
  ASSERT_TRUE(game.visible(game.find<FrmMsg>()));
  GameState expected = gameInProgress();
  expected.energy = 58;
  EXPECT_EQ(game.script.game, expected);
  EXPECT_EQ(game.script.play.savingPlace, 1);

  // Saved again, the resumed game keeps its one place.
  game.script.game.score += 1000;
  ASSERT_TRUE(save(game));
  EXPECT_EQ(game.readDataFile("SavedGame1"),
            formatSavedGame({4, 6, 52234, 2345, 67, 58, 9, 8, 420, 900, 3}));
  EXPECT_FALSE(game.dataFileExists("SavedGame2"));
}

TEST(SavedGameTest, NewGameTakesTheLowestFreePlaceAndAResumedOneItsOwn) {
  struct Case {
    std::vector<int> taken;
    std::int16_t place;  // the game's own place, 0 for none
    int written;
  };
  const Case cases[] = {
      {{}, 0, 1},
      {{1, 2}, 0, 3},
      {{1, 2, 4}, 0, 3},
      {{2, 3, 4, 5, 6, 7, 8, 9}, 0, 1},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 0, 9},
      {{7}, 7, 7},
      {{}, 5, 5},
  };
  for (const Case& c : cases) {
    TestGame game;
    FrmMnu& menu = menuReady(game);
    for (const int place : c.taken)
      game.writeDataFile("SavedGame" + std::to_string(place), "older");
    game.script.play.savingPlace = c.place;
    game.script.game = gameInProgress();
    const std::string what =
        "own place " + std::to_string(c.place) + ", written " + std::to_string(c.written);
    ASSERT_TRUE(save(game)) << what;
    EXPECT_EQ(game.script.play.savingPlace, c.written) << what;
    EXPECT_EQ(menu.lblMsg->text(),
              "The game has been saved. (code SAV" + std::to_string(c.written) + ")")
        << what;
    EXPECT_EQ(parseSavedGame(game.readDataFile("SavedGame" + std::to_string(c.written))).state,
              SavedGameFileState::Ok)
        << what;
    for (const int place : c.taken) {
      if (place == c.written) continue;
      EXPECT_EQ(game.readDataFile("SavedGame" + std::to_string(place)), "older") << what;
    }
  }
}

TEST(SavedGameTest, FailedSaveSaysNothingAndKeepsNoPlace) {
  {  // the records folder has gone
    TestGame game;
    FrmMnu& menu = menuReady(game);
    const std::string before = menu.lblMsg->text();
    std::filesystem::remove_all(game.root / "Data");
    game.script.game = gameInProgress();
    EXPECT_FALSE(save(game));
    EXPECT_EQ(game.script.play.savingPlace, 0);
    EXPECT_EQ(menu.lblMsg->text(), before);
  }
  {  // every place is taken (the shop would not have offered to save)
    TestGame game;
    menuReady(game);
    for (int place = 1; place <= 9; ++place)
      game.writeDataFile("SavedGame" + std::to_string(place), "older");
    EXPECT_FALSE(save(game));
    EXPECT_EQ(game.script.play.savingPlace, 0);
  }
  {  // a folder in place of the file
    TestGame game;
    menuReady(game);
    std::filesystem::create_directories(game.root / "Data" / "SavedGame1" / "inside");
    game.script.play.savingPlace = 1;
    EXPECT_FALSE(save(game));
    EXPECT_TRUE(std::filesystem::is_directory(game.root / "Data" / "SavedGame1" / "inside"));
  }
}

TEST(SavedGameTest, AGameThatEndsTakesItsSavedGameWithIt) {
  TestGame game;
  menuReady(game);
  game.writeDataFile("SavedGame4", formatSavedGame({2, 3, 100, 1500, 1, 80, 3, 3, 160, 2500, 0}));
  game.writeDataFile("SavedGame1", "another game's");
  resume(game, 4);
  ASSERT_EQ(game.script.play.savingPlace, 4);
  EXPECT_TRUE(savingPlaceInUse(game.script, 4));
  game.app.dispatch([&] { deleteSavedGame(game.script); });
  EXPECT_FALSE(game.dataFileExists("SavedGame4"));
  EXPECT_FALSE(savingPlaceInUse(game.script, 4));
  EXPECT_EQ(game.script.play.savingPlace, 4);
  game.app.dispatch([&] { deleteSavedGame(game.script); });  // already gone: nothing happens
  EXPECT_EQ(game.readDataFile("SavedGame1"), "another game's");

  // A game that was never saved deletes nothing, and a folder is never the game's to delete.
  game.script.play.savingPlace = 0;
  game.app.dispatch([&] { deleteSavedGame(game.script); });
  EXPECT_EQ(game.readDataFile("SavedGame1"), "another game's");
  std::filesystem::create_directory(game.root / "Data" / "SavedGame2");
  game.script.play.savingPlace = 2;
  game.app.dispatch([&] { deleteSavedGame(game.script); });
  EXPECT_TRUE(std::filesystem::is_directory(game.root / "Data" / "SavedGame2"));
}

// A game installed where it cannot write keeps the saved games of its Data folder playable:
// a place that holds a game in either folder is in use, saves go to the user's folder, and a
// game of the read-only folder that ends stays there, which the player is told.
TEST(SavedGameTest, SavedGamesOfAReadOnlyDataFolderStayReachable) {
  TestGame game(TestGame::BehindReadOnlyData{});
  FrmMnu& menu = menuReady(game);
  const std::string first = formatSavedGame({2, 3, 100, 1500, 1, 80, 3, 3, 160, 2500, 0});
  const std::string third = formatSavedGame({5, 1, 9000, 700, 12, 40, 5, 4, 200, 1800, 2});
  game.writeDataFile("SavedGame1", first);
  game.writeDataFile("SavedGame3", third);
  game.makeDataReadOnly();
  const auto userFile = [&](int place) {
    return game.userData() / ("SavedGame" + std::to_string(place));
  };
  EXPECT_TRUE(savingPlaceInUse(game.script, 1));
  EXPECT_FALSE(savingPlaceInUse(game.script, 2));
  EXPECT_TRUE(savingPlaceInUse(game.script, 3));

  // A new game takes the lowest place free in both folders, written to the user's.
  game.script.game = gameInProgress();
  ASSERT_TRUE(save(game));
  EXPECT_EQ(game.script.play.savingPlace, 2);
  EXPECT_EQ(menu.lblMsg->text(), "The game has been saved. (code SAV2)");
  EXPECT_TRUE(std::filesystem::exists(userFile(2)));

  // The read-only folder's game resumes, and saved again goes to the user's folder, which is
  // then what its code resumes.
  game.script.play.savingPlace = 0;
  resume(game, 1);
  ASSERT_EQ(game.script.play.savingPlace, 1);
  EXPECT_EQ(game.script.game, (GameState{2, 3, 100, 1500, 1, 80, 3, 3, 160, 2500, 0}));
  backToMenu(game);
  game.script.game.score = 4321;
  ASSERT_TRUE(save(game));
  EXPECT_EQ(parseSavedGame(game.readDataFile("SavedGame1")).state, SavedGameFileState::Ok);
  EXPECT_EQ(game.readDataFile("SavedGame1"), first) << "the read-only copy is left as it was";
  game.script.play.savingPlace = 0;
  game.script.game = GameState{};
  resume(game, 1);
  EXPECT_EQ(game.script.game.score, 4321);
  backToMenu(game);

  // That game ends: the user's copy goes, the read-only one stays in its place, and the player
  // is told so rather than left to think the place free.
  EXPECT_FALSE(deleteSavedGame(game.script));
  EXPECT_FALSE(std::filesystem::exists(userFile(1)));
  EXPECT_EQ(game.readDataFile("SavedGame1"), first);
  EXPECT_TRUE(savingPlaceInUse(game.script, 1));
  EXPECT_EQ(menu.lblMsg->text(), "The saved game stays: its folder cannot be written. (code SAV1)");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
  game.script.play.savingPlace = 0;
  resume(game, 1);
  EXPECT_EQ(game.script.game.score, 100) << "the code resumes the game the folder holds";
  backToMenu(game);

  // A game of the user's own folder goes as ever.
  game.script.play.savingPlace = 2;
  EXPECT_TRUE(deleteSavedGame(game.script));
  EXPECT_FALSE(savingPlaceInUse(game.script, 2));
}

// Energy is written as a whole number, halves to even; but a figure with energy left is never
// written as 0, which would resume a game already lost.
TEST(SavedGameTest, EnergyIsWrittenWholeAndNeverAsZeroWhileSomeIsLeft) {
  struct Case {
    float energy;
    std::int16_t written;
  };
  const Case cases[] = {{0.3f, 1}, {0.5f, 1},   {1e-6f, 1},  {0.51f, 1},   {1.5f, 2},
                        {2.5f, 2}, {56.5f, 56}, {57.5f, 58}, {99.5f, 100}, {100, 100}};
  TestGame game;
  menuReady(game);
  for (const Case& c : cases) {  // saved again and again over its one place
    GameState state = gameInProgress();
    state.energy = c.energy;
    game.script.game = state;
    ASSERT_TRUE(save(game));
    EXPECT_EQ(game.readDataFile("SavedGame1"),
              formatSavedGame({4, 6, 51234, 2345, 67, c.written, 9, 8, 420, 900, 3}))
        << c.energy;
  }
}

// The resumed playfield's energy bar shows the energy read: three pixels a point, and empty for
// a file that holds none.
TEST(SavedGameTest, TheResumedEnergyBarShowsTheEnergyRead) {
  struct Case {
    std::int16_t energy;
    float width;
    ui::Color colour;
  };
  const Case cases[] = {
      {1, 3, ui::rgb(255, 5, 0)}, {40, 120, ui::rgb(255, 204, 0)}, {0, 0, ui::rgb(0, 255, 0)}};
  for (const Case& c : cases) {
    TestGame game;
    menuReady(game);
    game.writeDataFile("SavedGame2",
                       formatSavedGame({2, 3, 100, 1500, 1, c.energy, 3, 3, 160, 2500, 0}));
    resume(game, 2);
    game.advance(97 * 103);
    const FrmGam* gam = game.find<FrmGam>();
    ASSERT_TRUE(game.visible(gam));
    EXPECT_EQ(game.script.game.energy, c.energy);
    EXPECT_EQ(gam->picEng->width, c.width) << c.energy;
    EXPECT_EQ(gam->picEngShd->width, c.width) << c.energy;
    if (c.width > 0) {
      EXPECT_EQ(gam->picEng->backColor, c.colour) << c.energy;
    }
  }
}

}  // namespace
}  // namespace skarrow
