// The game's files coming late (the browser on a slow line): each screen waits for the part it
// needs, says how far it is, and goes on by itself once the part has come.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "MenuTestSupport.h"
#include "app/FrmCod.h"
#include "app/FrmInt.h"
#include "app/FrmMnu.h"
#include "app/FrmMus.h"
#include "game/FrmMsg.h"
#include "records/SavedGame.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::reachMenu;
using testing::settingsLine;
using testing::TestGame;
namespace keys = ui::keys;

// The arrival of each part, as a test sets it; every part is there unless the test says not.
struct Arrivals {
  std::map<GameFiles, double> share;
  explicit Arrivals(TestGame& game) {
    game.script.filesArrived = [this](GameFiles part) {
      const auto it = share.find(part);
      return it == share.end() ? 1.0 : it->second;
    };
  }
};

// The ms until `done` holds, stepping 1 ms at a time (at most `limit`).
int64_t msUntil(TestGame& game, const std::function<bool()>& done, int64_t limit = 60000) {
  for (int64_t t = 0; t <= limit; ++t) {
    if (done()) return t;
    game.advance(1);
  }
  return -1;
}

TEST(FilesArrivalTest, TheStartUpScreenStaysUntilTheMenusOpeningHasComeThenTheMenuOpens) {
  TestGame game;
  Arrivals arrivals(game);
  arrivals.share[GameFiles::MenuOpening] = 0.4;
  arrivals.share[GameFiles::Menu] = 0;  // later parts do not hold the start-up screen
  arrivals.share[GameFiles::Play] = 0;
  game.writeSettings(settingsLine(0));
  game.start();
  game.advance(5000);
  FrmInt* intro = game.find<FrmInt>();
  ASSERT_TRUE(game.visible(intro));
  EXPECT_EQ(game.find<FrmMnu>(), nullptr);
  EXPECT_EQ(game.label(*intro, "lblLod").text(), "\xE2\x80\xA6 40%");
  arrivals.share[GameFiles::MenuOpening] = 0.87;
  game.advance(100);
  EXPECT_EQ(game.label(*intro, "lblLod").text(), "\xE2\x80\xA6 87%");

  game.advance(3000);  // still not all there
  EXPECT_TRUE(game.visible(game.find<FrmInt>()));
  arrivals.share[GameFiles::MenuOpening] = 1;
  // The next look, at most 100 ms later, opens the menu; its sequence starts as ever 1 ms on.
  const int64_t opened = msUntil(game, [&] { return game.find<FrmMnu>() != nullptr; });
  EXPECT_GE(opened, 1);
  EXPECT_LE(opened, 100);
  EXPECT_EQ(game.find<FrmInt>(), nullptr);
  FrmMnu& menu = *game.find<FrmMnu>();
  EXPECT_TRUE(game.visible(&menu));
  game.advance(1);
  EXPECT_EQ(game.script.sequenceStep, 1);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim0");
}

// The logo's build-up needs only its own part: with the finished logo late, steps 1 to 21 keep
// their times; step 22 (frame 21) waits, the tune "Menu" with it, and the rest of the sequence
// follows it at the sequence's own pace.
TEST(FilesArrivalTest, TheSequenceHoldsBeforeTheFinishedLogoUntilItHasCome) {
  TestGame game;
  Arrivals arrivals(game);
  arrivals.share[GameFiles::Menu] = 0.5;
  FrmMnu& menu = reachMenu(game);
  game.audio.log.clear();
  game.advance(10001);  // step 21 is due 10 001 ms after the menu appears
  EXPECT_EQ(game.script.sequenceStep, 21);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim20");
  EXPECT_FALSE(menu.lblMsg->visible);

  game.advance(1000);  // when step 22 was due
  game.advance(2000);
  EXPECT_EQ(game.script.sequenceStep, 21);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim20");
  EXPECT_TRUE(menu.lblMsg->visible);
  EXPECT_EQ(menu.lblMsg->text(), "\xE2\x80\xA6 50%");
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Intro"});
  game.press(keys::functionKey(3));  // still the sequence: commands are lost
  EXPECT_EQ(game.app.activeScreen(), &menu);

  arrivals.share[GameFiles::Menu] = 1;
  const int64_t resumed = msUntil(game, [&] { return game.script.sequenceStep == 22; });
  EXPECT_GE(resumed, 1);
  EXPECT_LE(resumed, 100);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim21");
  EXPECT_FALSE(menu.lblMsg->visible);
  // From step 22 on the steps come as they always do: 23 and 24 every 100 ms (24 plays "Menu"),
  // 25 and 26 as well, then every 50 ms to 51, 1650 ms after step 22 (11 001 to 12 651).
  EXPECT_EQ(msUntil(game, [&] { return game.script.sequenceStep == 24; }), 200);
  EXPECT_EQ(game.audio.played(Channel::Music), (std::vector<std::string>{"Intro", "Menu"}));
  EXPECT_EQ(msUntil(game, [&] { return game.script.sequenceStep == 51; }), 1450);
  EXPECT_FALSE(menu.tmrAnm->enabled());
  EXPECT_EQ(menu.lblMsg->text(), "Welcome to SKARROW!");
}

// The code entry opened from the menu and `code` confirmed there.
std::function<void(TestGame&)> codeEntered(std::string code) {
  return [code](TestGame& game) {
    game.press(keys::functionKey(2));
    game.type(code);
    game.press(keys::kEnter);
  };
}

// Every way into play waits for play's part on the menu, which says how far it is and ignores
// its commands meanwhile; play begins by itself, with what the way chose, once the part is in.
TEST(FilesArrivalTest, EveryWayIntoPlayWaitsForPlaysFilesThenPlayBegins) {
  const SavedGame saved{4, 3, 12345, 1500, 17, 88, 3, 3, 160, 2500, 0};
  struct Way {
    const char* name;
    std::function<void(TestGame&)> take;
    int16_t level, money;
  };
  const Way ways[] = {
      {"Start Game", [](TestGame& g) { g.press(keys::functionKey(1)); }, 1, 1000},
      {"level code", codeEntered("9KFD"), 5, 3000},
      {"saved game", codeEntered("SAV2"), 4, 1500},
  };
  for (const Way& way : ways) {
    TestGame game;
    Arrivals arrivals(game);
    arrivals.share[GameFiles::Play] = 0.3;
    arrivals.share[GameFiles::Music] = 0;  // play does not wait for the tunes
    game.writeDataFile("SavedGame2", formatSavedGame(saved));
    FrmMnu& menu = menuReady(game);
    way.take(game);
    EXPECT_EQ(game.find<FrmMsg>(), nullptr) << way.name;
    EXPECT_EQ(game.find<FrmCod>(), nullptr) << way.name;  // the code entry closes at once
    EXPECT_TRUE(game.visible(&menu)) << way.name;
    EXPECT_EQ(menu.lblMsg->text(), "\xE2\x80\xA6 30%") << way.name;

    arrivals.share[GameFiles::Play] = 0.64;
    game.advance(5000);  // the wait outlasts a message's five seconds
    EXPECT_TRUE(menu.lblMsg->visible) << way.name;
    EXPECT_EQ(menu.lblMsg->text(), "\xE2\x80\xA6 64%") << way.name;
    game.press(keys::functionKey(7));  // commands are ignored while it waits
    game.press(keys::functionKey(1));
    EXPECT_EQ(game.app.activeScreen(), &menu) << way.name;

    arrivals.share[GameFiles::Play] = 1;
    const int64_t began = msUntil(game, [&] { return game.find<FrmMsg>() != nullptr; });
    EXPECT_GE(began, 1) << way.name;
    EXPECT_LE(began, 100) << way.name;
    EXPECT_FALSE(menu.visible()) << way.name;
    EXPECT_FALSE(menu.lblMsg->visible) << way.name;
    EXPECT_EQ(game.script.game.level, way.level) << way.name;
    EXPECT_EQ(game.script.game.money, way.money) << way.name;
  }
}

TEST(FilesArrivalTest, TheJukeboxWaitsForTheTunesThenOpens) {
  TestGame game;
  Arrivals arrivals(game);
  arrivals.share[GameFiles::Music] = 0.05;
  FrmMnu& menu = menuReady(game);
  game.press(keys::functionKey(5));
  EXPECT_EQ(game.audio.played(Channel::Effect), std::vector<std::string>{"Click"});
  EXPECT_EQ(game.find<FrmMus>(), nullptr);
  EXPECT_EQ(menu.lblMsg->text(), "\xE2\x80\xA6 5%");
  game.advance(20000);
  EXPECT_EQ(game.find<FrmMus>(), nullptr);

  arrivals.share[GameFiles::Music] = 1;
  game.advance(100);
  EXPECT_TRUE(game.visible(game.find<FrmMus>()));
  EXPECT_EQ(game.app.activeScreen(), game.find<FrmMus>());
  EXPECT_FALSE(menu.lblMsg->visible);
}

}  // namespace
}  // namespace skarrow
