#include "app/RecordsNews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "play/PlayfieldFixture.h"
#include "sound/AudioOutput.h"

namespace skarrow {
namespace {

// Records the system lost after they were written are said with the words of a write that
// failed at once: the game before the best players before the settings, in red, with the error
// effect. Files that are not the player's records are not news.
TEST(RecordsNews, LostRecordsAreSaidInRedAsAFailedWriteWouldBe) {
  struct Case {
    std::vector<std::string> names;
    const char* said;  // nothing: the message line stays as it was
  } cases[] = {
      {{"SavedGame3"}, "The game could not be saved."},
      {{"Settings", "SavedGame9"}, "The game could not be saved."},
      {{"Settings", "BestPlayers"}, "The list of the best players could not be saved."},
      {{"Settings"}, "The settings could not be saved."},
      {{"Controls"}, "The controls could not be saved."},
      {{"DisplayMode", "SavedGame10", "savedgame1"}, nullptr},
  };
  for (const Case& c : cases) {
    testing::TestGame game;
    FrmMnu& menu = testing::menuReady(game);
    game.advance(5000);  // the greeting is gone
    game.app.dispatch([&] { tellRecordsNotKept(game.script, c.names); });
    const std::string what = c.names.front();
    if (!c.said) {
      EXPECT_FALSE(menu.lblMsg->visible) << what;
      EXPECT_TRUE(game.audio.played(Channel::Effect).empty()) << what;
      continue;
    }
    EXPECT_TRUE(menu.lblMsg->visible) << what;
    EXPECT_EQ(menu.lblMsg->text(), c.said) << what;
    EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed) << what;
    EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Error"}) << what;
  }
}

// A best players' entry lost while a game ends is said again with the end of the game, as when
// its write failed; in play the platform's notice says it.
TEST(RecordsNews, ALostBestPlayersEntryIsRememberedAndInPlayTheNoticeSaysIt) {
  testing::Playfield field(0);
  field.game.app.dispatch([&] { tellRecordsNotKept(field.script, {"BestPlayers"}); });
  EXPECT_TRUE(field.script.bestPlayersUnsaved);
  EXPECT_EQ(field.game.app.notice(), "The list of the best players could not be saved.");
  EXPECT_EQ(field.game.app.activeScreen(), &field.gam);
}

}  // namespace
}  // namespace skarrow
