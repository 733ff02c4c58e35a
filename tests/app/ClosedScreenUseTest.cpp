#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "MenuTestSupport.h"
#include "game/FrmMsg.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::menuReady;
using testing::TestGame;
namespace keys = ui::keys;

// A test that looks for a screen before it opens fails there with what shows instead.
TEST(ClosedScreenUseTest, AScreenNotOpenYetIsNamedWithWhatShows) {
  TestGame game;
  menuReady(game);
  try {
    (void)game.find<FrmMsg>()->lblMsg;
    ADD_FAILURE() << "no level message is open, yet it was found";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "no screen FrmMsg is open (showing: BlackScreen frmMnu)");
  }
  EXPECT_EQ(game.find<FrmMsg>(), nullptr);
}

// A test that goes on using a screen after it closed (the level message, closed once it has
// faded) fails with its name and reads what it held, where freed memory would end the test
// program.
TEST(ClosedScreenUseTest, AScreenUsedAfterItClosedFailsTheTestByName) {
  TestGame game;
  menuReady(game);
  game.press(keys::functionKey(1));
  FrmMsg& message = *game.find<FrmMsg>();
  game.advance(20000);
  ASSERT_EQ(game.find<FrmMsg>(), nullptr) << "the level message closes once it has faded";
  EXPECT_TRUE(message.closed());
  EXPECT_EQ(message.lblMsg->text(), "Level 1");
  EXPECT_NONFATAL_FAILURE(game.label(message, "lblMsg"),
                          "the label lblMsg of frmMsg, which has closed");
  EXPECT_NONFATAL_FAILURE(game.click(*message.lblMsg),
                          "a click on lblMsg of frmMsg, which has closed");
}

}  // namespace
}  // namespace skarrow
