#include "app/ScreenshotNews.h"

#include <gtest/gtest.h>

#include <string>

#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "play/PlayfieldFixture.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

// While the menu shows, the news stands on its message line in the player's language.
TEST(ScreenshotNews, TheMenuSaysItOnItsMessageLineInEachLanguage) {
  const char* said[] = {"Screenshot saved: skarrow-1.png",
                        "Bildschirmfoto gespeichert: skarrow-1.png",
                        "Schermata salvata: skarrow-1.png"};
  for (int language = 0; language < languageCount(); ++language) {
    testing::TestGame game;
    FrmMnu& menu = testing::menuReady(game, testing::settingsLine(language));
    game.app.dispatch([&] { tellScreenshotSaved(game.script, "skarrow-1.png"); });
    if (language < static_cast<int>(std::size(said))) {
      EXPECT_EQ(menu.lblMsg->text(), said[language]);
    }
    EXPECT_TRUE(menu.lblMsg->visible);
    EXPECT_TRUE(game.app.notice().empty());
    EXPECT_TRUE(game.audio.log.empty()) << "no sound";
  }
}

// In play the platform's notice says it, and the game goes on exactly as it would have.
TEST(ScreenshotNews, InPlayTheNoticeSaysItAndTheGameGoesOnUntouched) {
  // Both playfields are built with the same argument and later get the same key and the same 3000
  // ms, so a differing score, tick count, speed or position can only stem from the news.
  testing::Playfield told(1), untold(1);
  told.game.app.dispatch([&] { tellScreenshotSaved(told.script, "skarrow-2.png"); });
  EXPECT_EQ(told.game.app.notice(), "Bildschirmfoto gespeichert: skarrow-2.png");
  EXPECT_FALSE(told.game.visible(told.game.find<FrmMnu>()));
  EXPECT_EQ(told.game.app.activeScreen(), &told.gam);
  told.game.app.keyDown(ui::keys::kRight);
  untold.game.app.keyDown(ui::keys::kRight);
  told.game.advance(3000);
  untold.game.advance(3000);
  EXPECT_TRUE(told.game.app.notice().empty()) << "gone after its time";
  EXPECT_EQ(told.state.score, untold.state.score);
  EXPECT_EQ(told.play.tickCount, untold.play.tickCount);
  EXPECT_EQ(told.play.speed, untold.play.speed);
  EXPECT_EQ(told.gam.Player->left, untold.gam.Player->left);
  EXPECT_EQ(told.gam.Player->top, untold.gam.Player->top);
}

}  // namespace
}  // namespace skarrow
