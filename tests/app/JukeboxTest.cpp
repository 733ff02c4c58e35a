#include <gtest/gtest.h>

#include "app/FrmMus.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;
using Log = std::vector<std::string>;

// A game at its menu (menu tune playing) with the jukebox just opened and the sound log empty.
struct JukeboxGame : testing::TestGame {
  JukeboxGame() {
    writeDataFile("Settings", "3,0,0,4,0,#TRUE#,50,25,75\r\n");
    start();
    advance(5000 + 13000);  // the start-up screen, then the menu's opening sequence
    app.dispatch([&] { app.showModal(script.screen<FrmMus>()); });
    audio.log.clear();
  }
  FrmMus& jukebox() { return *find<FrmMus>(); }
  bool lineShown() { return jukebox().lblCurSng->visible && jukebox().lblCurSng->twin()->visible; }
};

TEST(Jukebox, TheNowPlayingLineShowsForOneAndAQuarterSecondsAndHidesForThreeQuarters) {
  JukeboxGame game;
  FrmMus& box = game.jukebox();
  EXPECT_FALSE(box.lblCurSng->visible);
  EXPECT_EQ(box.lblCurSng->text(), "SKARROW project: “Skarrow Main Theme”");  // the menu tune
  struct Moment {
    int64_t after;  // ms since the previous moment
    bool shown;
  };
  for (Moment m :
       {Moment{749, false}, {1, true}, {1249, true}, {1, false}, {749, false}, {1, true}}) {
    game.advance(m.after);
    EXPECT_EQ(game.lineShown(), m.shown) << game.clock.nowMs();
  }

  // A choice while the line shows hides it at once; the new line comes 0.75 s later.
  game.advance(500);
  game.click(*box.lblSng.at(5));
  EXPECT_FALSE(game.lineShown());
  EXPECT_EQ(game.audio.log, (Log{"play Effect Click", "play Music Game05"}));
  EXPECT_EQ(box.lblCurSng->twin()->text(), "The Coin Collectors: “Crystal Run”");
  EXPECT_EQ(box.lblCmp->twin()->text(), "SKARROW project, 2026");
  game.advance(749);
  EXPECT_FALSE(game.lineShown());
  game.advance(1);
  EXPECT_TRUE(game.lineShown());
  game.advance(1250);
  EXPECT_FALSE(game.lineShown());
}

TEST(Jukebox, EachTitlePlaysItsOwnFile) {
  JukeboxGame game;
  const std::pair<int, const char*> tunes[] = {{1, "Game01"},  {9, "Game09"}, {10, "Game10"},
                                               {12, "Game12"}, {98, "Shop"},  {99, "Menu"}};
  Log expected;
  for (auto [index, file] : tunes) {
    game.click(*game.jukebox().lblSng.at(index));
    expected.push_back(file);
  }
  EXPECT_EQ(game.audio.played(Channel::Music), expected);
}

// Closing brings the menu tune back, unless it is the one playing: it would start from the top.
TEST(Jukebox, ClosingRestartsTheMenuTuneOnlyWhenAnotherTuneIsPlaying) {
  struct Case {
    const char* what;
    std::vector<int> chosen;
    int closeKey;  // 0: a click on "X"
    Log music;     // played from the opening to the close
  };
  const Case cases[] = {
      {"no choice", {}, keys::kEscape, {}},
      {"menu tune chosen", {99}, keys::kEnter, {"Menu"}},
      {"shop tune chosen", {98}, keys::kSpace, {"Shop", "Menu"}},
      {"game tune, then the menu tune", {3, 99}, 0, {"Game03", "Menu"}},
      {"menu tune, then the shop tune", {99, 98}, 0, {"Menu", "Shop", "Menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JukeboxGame game;
    for (int tune : c.chosen) game.click(*game.jukebox().lblSng.at(tune));
    game.press(keys::letter('X'));  // no key but Enter, Esc and Space closes
    game.press(keys::functionKey(5));
    ASSERT_NE(game.find<FrmMus>(), nullptr);
    if (c.closeKey)
      game.press(c.closeKey);
    else
      game.click(*game.jukebox().lblCls);
    EXPECT_EQ(game.find<FrmMus>(), nullptr);
    EXPECT_EQ(game.audio.played(Channel::Music), c.music);
    EXPECT_EQ(game.audio.played(Channel::Effect).size(), c.chosen.size() + 1);  // every click
  }
}

}  // namespace
}  // namespace skarrow
