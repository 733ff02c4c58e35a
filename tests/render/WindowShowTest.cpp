#include "RenderFixture.h"
#include "platform/SdlWindow.h"

namespace skarrow::platform::testing {
namespace {

class WindowShow : public RenderTest {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  static bool shown(const SdlWindow& w) {
    return (SDL_GetWindowFlags(w.window()) & SDL_WINDOW_SHOWN) != 0;
  }
};

// Before the system's message box blocks the game, the window shows what the game shows: a
// chooser hidden in the same event must not stay painted behind the box.
TEST_F(WindowShow, TheWindowIsBroughtUpToDateAtOnceAndHiddenWithNoScreenVisible) {
  SdlWindow window(pictures.path(), fonts);
  ASSERT_TRUE(window.ok()) << window.error();
  auto& chooser = show(256, 192, {});
  window.showNow(app);
  EXPECT_TRUE(shown(window));

  app.dispatch([&] {
    app.hide(chooser);
    window.showNow(app);  // as the box is about to show, still inside the event
    EXPECT_FALSE(shown(window));
  });

  app.dispatch([&] { app.show(chooser); });
  EXPECT_TRUE(window.sync(app)) << "the same screen again places the window afresh";
  EXPECT_TRUE(shown(window));
}

}  // namespace
}  // namespace skarrow::platform::testing
