#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "app/FrmMan.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

TEST(MenuScreensTest, ClosingTheManualMakesTheMenuActiveAgain) {
  TestGame game;
  FrmMnu& menu = testing::menuReady(game);
  game.press(keys::functionKey(4));
  game.press(keys::kEscape);
  EXPECT_EQ(game.find<FrmMan>(), nullptr);
  EXPECT_EQ(game.app.activeScreen(), &menu);
}

}  // namespace
}  // namespace skarrow
