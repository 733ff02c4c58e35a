#include <gtest/gtest.h>

#include "app/FrmInf.h"
#include "app/FrmMan.h"
#include "app/FrmMus.h"
#include "app/FrmSet.h"
#include "MenuTestSupport.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

template <class T>
void expectKeyOpens(int key, const char* name) {
  TestGame game;
  FrmMnu& menu = testing::menuReady(game);
  game.press(key);
  T* screen = game.find<T>();
  ASSERT_TRUE(game.visible(screen)) << name;
  EXPECT_TRUE(game.app.isModal(*screen)) << name;
  EXPECT_EQ(game.audio.played(Channel::Effect).front(), "Click") << name;
  EXPECT_EQ(game.app.activeScreen(), screen) << name;
  EXPECT_TRUE(menu.visible()) << name;
}

TEST(MenuScreensTest, FunctionKeysOpenTheirScreensModallyOverTheMenu) {
  expectKeyOpens<FrmMan>(keys::functionKey(4), "manual");
  expectKeyOpens<FrmMus>(keys::functionKey(5), "jukebox");
  expectKeyOpens<FrmSet>(keys::functionKey(6), "settings");
  expectKeyOpens<FrmInf>(keys::functionKey(7), "credits");
}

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
